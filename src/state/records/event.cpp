/*
 * Works out from an event's condition tree whether it waits for a trigger and of which kind, and
 * renders events as one-line text.
 */
#include "state/records/event.h"

#include "base/format.h"

namespace {

void findTrigger(const Json& node, EventInfo& event) {
    const Json& op = node["k"];
    const Json& operand = node["v"];

    if (op == "trigger" && operand.isString()) {
        const std::string text = operand.asString();
        event.isTrigger = true;
        // Keeps what stands before the first dot: "city.taken" gives "city", and text without a
        // dot stays whole because find returns npos. With several triggers the last one visited
        // wins.
        event.trigger_type = text.substr(0, text.find('.'));
    } else if ((op == "and" || op == "or" || op == "neg") && operand.isArray()) {
        for (const Json& branch : operand.items()) findTrigger(branch, event);
    }
}

const char* typeName(const Json& value) {
    if (value.isObject()) return "object";
    return value.isArray() ? "array" : "";
}

}  // namespace

void EventInfo::updateInfo() { findTrigger(conditions, *this); }

std::string EventInfo::ToString() const {
    return strFormat("id={0},ver={1},conditions={2},actions={3}", id, ver, typeName(conditions),
                     typeName(actions));
}

std::string DataEvent::DebugOut() const { return strFormat("id={0},count={1}", id, count); }
