// The dialogs of the UI object. Each waits until the player has answered or clicked it away.
#include <string>
#include <vector>

#include "ports/messages.h"
#include "ports/questions.h"
#include "script/host/proxies/conversions.h"
#include "script/host/ui/proxy_ui.h"
#include "script/runtime/interop/host_object.h"
#include "script/runtime/values/host_error.h"
#include "state/records/hero.h"
#include "state/store/lookups.h"

using namespace script;

namespace KELO_STUB {
namespace {

/// Who speaks when the script names no hero: a nameless speaker without a face.
const DataHero& speakerOf(const Value& id) {
    static const DataHero nobody;
    const DataHero* hero = Datacenter::getHero(toInteger(id));
    return hero ? *hero : nobody;
}

/// The elements of a script's array, or of one that the host made, such as an error's stack.
const ValueList* elementsOf(const Value& value) {
    if (const ArrayObject* array = asArray(value)) return &array->List();
    if (const auto* list = value.as<HostList>()) return &list->items;
    return nullptr;
}

/// A text gives one page, an array one page for each element, anything else none.
std::vector<std::string> pagesOf(const Value& value) {
    std::vector<std::string> pages;
    if (value.isText()) pages.push_back(toShownText(value));
    else if (const ValueList* elements = elementsOf(value))
        for (const Value& element : *elements) pages.push_back(toShownText(element));
    return pages;
}

std::string textOf(const Value& value, const char* what) {
    if (!value.isText()) throw HostError(std::string(what) + " must be texts");
    return toShownText(value);
}

/// A text gives one line, an array of texts one line for each; anything else no line.
std::vector<std::string> linesOf(const Value& value, const char* what) {
    std::vector<std::string> lines;
    if (value.isText()) lines.push_back(toShownText(value));
    else if (const ValueList* elements = elementsOf(value))
        for (const Value& element : *elements) lines.push_back(textOf(element, what));
    return lines;
}

const ValueList& arrayOf(const Value& value, const char* what) {
    const ValueList* elements = elementsOf(value);
    if (!elements) throw HostError(std::string(what) + " must be an array");
    return *elements;
}

}  // namespace

Value ProxyUI::MsgBox(const NativeCall& call) {
    const std::string picture = !call.args.empty() ? toText(call.args[0]) : std::string();
    std::vector<std::string> pages = pagesOf(call.args[1]);
    if (pages.empty()) pages.emplace_back();
    ports::messages().eventMsgbox(pages, picture);
    return {};
}

Value ProxyUI::Talk(const NativeCall& call) {
    const DataHero& speaker = speakerOf(call.args[0]);
    for (const std::string& line : linesOf(call.args[1], "the lines of a talk"))
        ports::messages().talk(speaker, line);
    return {};
}

Value ProxyUI::Talks(const NativeCall& call) {
    std::vector<TalksContent> turns;
    for (const Value& entry : arrayOf(call.args[0], "the lines of talks")) {
        auto* line = entry.as<ObjectValue>();
        if (!line) throw HostError("each line of talks must be an object with heroid and msg");
        turns.push_back({&speakerOf(line->GetOwnProperty("heroid")),
                         linesOf(line->GetOwnProperty("msg"), "the messages of talks")});
    }
    if (!turns.empty()) ports::messages().conversation(turns);
    return {};
}

Value ProxyUI::Menu(const NativeCall& call) {
    std::vector<std::string> entries;
    for (const Value& item : arrayOf(call.args[0], "the entries of a menu"))
        entries.push_back(textOf(item, "the entries of a menu"));
    if (entries.empty()) return -1;  // nothing to choose from
    return ports::questions().choose(entries);
}

Value ProxyUI::Confirm(const NativeCall& call) {
    return ports::questions().confirm(toShownText(call.args[0]));
}

}  // namespace KELO_STUB
