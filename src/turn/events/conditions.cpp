/*
 * Decides whether an event may happen, from its format version, the runs it has left and the tree
 * of conditions it carries. isEventReady walks that tree through calcExpress: "and", "or" and
 * "neg" combine branches, while a leaf either compares two operands or matches a dotted pattern
 * against the parameters of the fired trigger. An exception thrown on the way becomes a warning
 * and a "no" in isEventReady. The run count is only read here; whoever plays the event raises it.
 */
#include "turn/events/conditions.h"

#include <algorithm>

#include "base/dbg.h"
#include "base/lists.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/event.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "turn/events/attributes.h"
#include "turn/events/syntax.h"

namespace EventHelper {
namespace {

constexpr int support_event_version = 1;
// Matches whatever id was fired, but only in the positions that are compared by fits or isAmong.
constexpr int kAny = 0;
constexpr int kAnyOwner = -1;  // 0 stands for no force

// An absent parameter and one of another type end alike: the pointer stays null and existing
// throws.
template <class T>
const T& param(const TriggerParams& params, std::size_t position) {
    const T* value = position < params.size() ? std::get_if<T>(&params[position]) : nullptr;
    return existing(value, "parameter of this trigger");
}

template <class Record>
int idOf(const TriggerParams& params, std::size_t position) {
    return param<Record*>(params, position)->id;
}

bool fits(int wanted, int id) { return wanted == kAny || wanted == id; }

// One matching hero is enough. With kAny the answer is true even for an empty list.
bool isAmong(int heroid, const HeroList& heroes) {
    return heroid == kAny || std::ranges::count(heroes, heroid, &DataHero::id) > 0;
}

// "12,7" gives {12, 7}. Numbers after the second are ignored.
GridXY tileOf(std::string_view text) {
    const std::vector<std::string> xy = Strings::split(text, ',');
    if (xy.size() < 2) throw std::invalid_argument("a tile needs two numbers");
    return {integerOf(xy[0]), integerOf(xy[1])};
}

// "t_sheshi_dead.12.0.3" wants facility 12, taken by anyone from force 3. Without the last word
// the owner is 0, so only a facility that belonged to no force matches; -1 accepts every former
// owner.
bool matchesConquest(const DottedPath& wanted, const TriggerParams& params) {
    const int owner = wanted.has(3) ? wanted.number(3) : 0;
    return fits(wanted.number(1), idOf<DataSheshi>(params, 0)) &&
           (owner == kAnyOwner || owner == param<int>(params, 2)) &&
           isAmong(wanted.number(2), param<HeroList>(params, 1));
}

// Order counts and 0 is no wildcard here: "t_pk_win.3.7" holds when 3 beats 7, not when 7 beats 3.
bool matchesPair(const DottedPath& wanted, const TriggerParams& params) {
    return wanted.number(1) == idOf<DataHero>(params, 0) && wanted.number(2) == idOf<DataHero>(params, 1);
}

// Goes by the type written in the condition and does not compare it with the type that was fired;
// trigger() has already picked events by their trigger_type. The story types need no parameters,
// so they also hold when an event is checked without a trigger.
bool calcTrigger(const DottedPath& wanted, const TriggerParams& params) {
    using namespace TRIGGER_TYPE;
    const std::string& type = wanted.word(0);
    if (type == STORY_START || type == STORY_WIN || type == STORY_LOSE) return true;
    if (type == SHESHI_DEAD) return matchesConquest(wanted, params);
    if (type == ENTER_XY || type == ENTER_AREA) {
        const DataArmy& army = *param<DataArmy*>(params, 0);
        // The hero must be named, as kAny is not honoured here. The tile of "t_enter_xy.5.12,7" is
        // a single word, because the path is split at dots only.
        if (!contains(army.heroidlist, wanted.number(1))) return false;
        return type == ENTER_XY ? army.cxy == tileOf(wanted.word(2))
                                : army.tile()->cityid == wanted.number(2);
    }
    if (type == ARMY_DEAD) {
        return isAmong(wanted.number(1), param<HeroList>(params, 0)) &&
               isAmong(wanted.number(2), param<HeroList>(params, 1));
    }
    if (type == PK_START || type == SZ_START || type == PK_WIN || type == SZ_WIN)
        return matchesPair(wanted, params);
    if (type == PK_TURN || type == SZ_TURN)
        return matchesPair(wanted, params) && wanted.number(3) == param<int>(params, 2);
    if (type == SOUSUO)
        return wanted.number(1) == idOf<DataHero>(params, 0) &&
               wanted.number(2) == idOf<DataSheshi>(params, 1);
    if (type == TAKE_ITEM)
        return fits(wanted.number(1), idOf<DataHero>(params, 0)) &&
               wanted.number(2) == idOf<DataItem>(params, 1);
    // This false can still be turned round by "neg", whereas an exception fails the whole event.
    Log::warning("unsupported trigger:{0}", type);
    return false;
}

// Both kinds give text, which calcOperation may later read as a number. A "value" that begins with
// "$" is worked out at each evaluation, so a random one is drawn again every time the condition is
// checked.
std::string parseOperationItem(const Json& operand) {
    if (!operand.isObject()) throw std::invalid_argument("an operand must be an object");
    const Json& kindOf = operand["k"];  // without one, it is of no known kind
    const std::string kind = kindOf.isString() ? kindOf.asString() : std::string();
    if (kind == "obj") return attributeText(required(operand, "v").asString());
    if (kind == "value") return processValue(required(operand, "v").asString());
    Dbg::EventLog("unknown operation item type");
    return MyExpression::kNoValue;
}

bool isComparison(std::string_view op) {
    return op == "eq" || op == "neq" || op == "m" || op == "me" || op == "l" || op == "le";
}

// Equality compares text, so "05" and "5" differ, and two operands without a value are equal
// because both are "?".
bool calcOperation(std::string_view op, const Json::Array& operands) {
    if (operands.size() < 2) throw std::invalid_argument("a comparison needs two operands");
    const std::string first = parseOperationItem(operands[0]);
    const std::string second = parseOperationItem(operands[1]);
    Dbg::EventLog("val1={0},val2={1}", first, second);
    if (op == "eq") return first == second;
    if (op == "neq") return first != second;

    // The ordering operators need integers: "?" or a fraction throws here.
    const int a = integerOf(first);
    const int b = integerOf(second);
    if (op == "m") return a > b;
    if (op == "me") return a >= b;
    // Whatever is left counts as "le", so isComparison must admit no operator that is not handled
    // above.
    return op == "l" ? a < b : a <= b;
}

// The root has depth 1, so 64 levels are accepted and the 65th throws.
bool calcExpress(const Json& node, const TriggerParams& params, int depth) {
    if (depth > kMaxNesting) throw std::invalid_argument("the conditions are nested too deeply");
    const std::string op = required(node, "k").asString();
    const Json& operand = required(node, "v");

    if (isComparison(op) || op == "trigger") {
        const bool result = op == "trigger" ? calcTrigger(DottedPath(operand.asString()), params)
                                            : calcOperation(op, operand.items());
        Dbg::EventLog("op={0},rs={1}", op, result);
        return result;
    }

    const auto holds = [&](const Json& branch) { return calcExpress(branch, params, depth + 1); };
    // An empty "and" is false, as is an empty "or". Both stop at the first branch that settles the
    // result, so a malformed branch behind it goes unnoticed.
    if (op == "and") return !operand.items().empty() && std::ranges::all_of(operand.items(), holds);
    if (op == "or") return std::ranges::any_of(operand.items(), holds);
    // True when no branch holds, which includes an empty list. An unknown operator is false.
    return op == "neg" && std::ranges::none_of(operand.items(), holds);
}

}  // namespace

bool isSupported(const EventInfo& event) {
    if (event.ver <= support_event_version) return true;
    Dbg::EventLog("unsupport event=${0}", event.id);
    return false;
}

// A maxcount below 1 means no limit. With 3, the counts 0, 1 and 2 pass and 3 does not.
bool hasRunsLeft(const EventInfo& event) {
    const int count = Datacenter::getEventData(event).count;
    Dbg::EventLog("id={0},count={1},maxcount={2}", event.id, count, event.maxcount);
    return event.maxcount < 1 || count < event.maxcount;
}

bool isEventReady(const EventInfo& event, const TriggerParams& params) {
    // An event tied to a force happens only while that force exists and is played by the player.
    if (event.groupid != CONST::GROUP::ID_INVALID) {
        const DataGroup* force = Datacenter::getGroup(event.groupid);
        if (!force || !force->isplayer) return false;
    }
    try {
        return calcExpress(event.conditions, params, 1);
    } catch (const std::exception& error) {
        Log::warning("event {0}: {1}", event.id, error.what());
        return false;
    }
}

}  // namespace EventHelper
