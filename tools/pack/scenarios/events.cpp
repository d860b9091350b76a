// Turns a scenario's events, written with names and verbs, into the numbered nodes that the game plays.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>

#include <fmt/format.h>

#include "pack/scenarios/draft.h"
#include "state/records/const/enum_names.h"

namespace pack {
namespace {

constexpr int kEventFormat = 1;

// The form that conditions and actions share: the kind under "k" and its content under "v".
// node("exit", "") becomes {"k": "exit", "v": ""}.
Json node(std::string_view key, Json value) { return Json::Object{{"k", key}, {"v", std::move(value)}}; }

// Conditions.

constexpr std::pair<std::string_view, std::string_view> kComparisons[] = {
    {" == ", "eq"}, {" != ", "neq"}, {" >= ", "me"}, {" <= ", "le"}, {" > ", "m"}, {" < ", "l"},
};

// The game takes a path or trigger that it does not know for false, so a slip would go unnoticed there.
constexpr std::string_view kPaths[] = {
    "env.year",          "env.month",         "group.<>.isplayer", "group.<>.alive",
    "group.<>.masterid", "group.<>.citys",    "hero.<>.state",     "hero.<>.groupid",
    "hero.<>.zhong",     "sheshi.<>.groupid", "item.<>.ownerid",
};
// Every happening that the game fires; "t_pk_turn" and the other types that nothing fires are left out.
constexpr std::string_view kTriggers[] = {
    "t_story_start",       "t_story_win",        "t_story_lose",      "t_sheshi_dead.<>.<>.<>",
    "t_enter_xy.<>.<>,<>", "t_enter_area.<>.<>", "t_army_dead.<>.<>", "t_pk_start.<>.<>",
    "t_pk_win.<>.<>",      "t_sz_start.<>.<>",   "t_sz_win.<>.<>",    "t_sz_turn.<>.<>.<>",
    "t_sousuo.<>.<>",      "t_take_item.<>.<>",
};

// A minus sign counts only before a digit. `at` must lie within the text, while at + 1 may be its
// end, which `digit` checks. The cast is needed because isdigit is undefined for negative values,
// and the bytes of a Chinese name can be negative as char.
bool startsNumber(std::string_view text, std::size_t at) {
    const auto digit = [&](std::size_t i) { return i < text.size() && std::isdigit(uint8_t(text[i])); };
    return digit(at) || (text[at] == '-' && digit(at + 1));
}

// A <name> and a number, such as a tile's column or a round, both take the place of "<>" in a shape.
std::string checkShape(const std::string& text, std::span<const std::string_view> shapes,
                       const ScenarioFile& file) {
    // Reduces the text to its shape: "t_enter_xy.<name>.12,-3" becomes "t_enter_xy.<>.<>,<>",
    // which is in kTriggers. The text itself is returned unchanged, so the check can wrap the
    // argument of withIds.
    std::string shape;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A shape that ends in < means that the loop is inside a name. Its characters are dropped,
        // digits included, until the closing > ends that state.
        if (shape.ends_with('<')) {
            if (text[at] == '>') shape += '>';
        } else if (startsNumber(text, at)) {
            // Stands for the whole number. The loop below moves to its last digit, and the for
            // loop then steps past it; after a minus sign it takes the digits that follow.
            shape += "<>";
            while (at + 1 < text.size() && std::isdigit(uint8_t(text[at + 1]))) ++at;
        } else {
            shape += text[at];
        }
    }
    if (std::ranges::find(shapes, shape) == shapes.end())
        file.fail(text, fmt::format("the game cannot test \"{}\"", text));
    return text;
}

// Replaces each <name> by its id.
std::string withIds(std::string text, const ScenarioFile& file) {
    // Searches from the start each time and still ends, because each turn replaces one < by
    // digits. With id 12, "hero.<name>.state" becomes "hero.12.state".
    for (std::size_t open; (open = text.find('<')) != std::string::npos;) {
        const std::size_t close = text.find('>', open);
        if (close == std::string::npos) file.fail(text.substr(open), "a name is not closed by >");
        text.replace(open, close - open + 1,
                     std::to_string(file.anyId(text.substr(open + 1, close - open - 1))));
    }
    return text;
}

// The value is passed on as text even when it is a number, which is why serves converts its ids
// too.
Json comparison(std::string_view op, const std::string& path, const std::string& value) {
    return node(op, Json::Array{node("obj", path), node("value", value)});
}

// A captive keeps his force, so his state is tested too.
Json serves(int officer, int force) {
    // The test is "at most this state", so it relies on the numbers of HEROSTATE: the states that
    // count as serving must not lie above YIBAN.
    const int serving = static_cast<int>(CONST::HEROSTATE::YIBAN);
    return node(
        "and", Json::Array{comparison("eq", fmt::format("hero.{}.groupid", officer), std::to_string(force)),
                           comparison("le", fmt::format("hero.{}.state", officer), std::to_string(serving))});
}

// The forms are tried in turn and the first that fits wins: a trigger by its prefix, then
// "serves", then a comparison. Names are turned into ids only after the shape has been checked, so
// a refusal shows the text as it was written.
Json toCondition(const std::string& text, const ScenarioFile& file) {
    constexpr std::string_view kServes = " serves ";
    if (text.starts_with("t_")) return node("trigger", withIds(checkShape(text, kTriggers, file), file));
    if (const std::size_t at = text.find(kServes); at != std::string::npos)
        return serves(file.officer(text.substr(0, at)).id(), file.house(text.substr(at + kServes.size())));
    // The signs include their spaces, so " > " is not found inside " >= " and the order of the
    // table does not decide between them.
    for (const auto& [sign, op] : kComparisons)
        if (const std::size_t at = text.find(sign); at != std::string::npos)
            return comparison(op, withIds(checkShape(text.substr(0, at), kPaths, file), file),
                              withIds(text.substr(at + sign.size()), file));
    file.fail(text, fmt::format("\"{}\" is not a condition", text));
}

// Actions.

enum class Kind { Officer, Force, Place, Item, Rank, Number, Text };

// `member` is the key under which the game finds the value, and `kind` tells toValue how to read
// the word.
struct Argument {
    std::string_view member;
    Kind kind;
};

// `word` is what a scenario writes. `action` and `command` are what the game gets: the kind of the
// node and its "cmd".
struct Verb {
    std::string_view word;
    std::string_view action;
    int command;
    std::vector<Argument> arguments;
    CONST::RELATIONSTATE state{};  // what a relation becomes
};

// Returns a reference to one static list, because toChange compares an iterator from one call with
// the end from another and then keeps using it. Two copies would make that invalid.
const std::vector<Verb>& verbs() {
    constexpr Argument hero{"heroid", Kind::Officer}, force{"groupid", Kind::Force},
        place{"sheshiid", Kind::Place};
    constexpr Argument first{"groupid1", Kind::Force}, second{"groupid2", Kind::Force};
    constexpr Argument amount{"val", Kind::Number}, toForce{"val", Kind::Force};
    using enum CONST::RELATIONSTATE;
    // A command number means something only together with its action: 1 occurs under group,
    // sheshi, relation and item. The arguments stand in the order in which the scenario writes
    // them.
    static const std::vector<Verb> kVerbs{
        {"charm", "hero", 5, {hero, amount}},
        {"dies", "hero", 12, {hero}},
        {"joins", "hero", 13, {hero, toForce}},
        {"loyalty", "hero", 14, {hero, amount}},
        {"merit", "hero", 15, {hero, amount}},
        {"name", "group", 1, {force, {"val", Kind::Text}}},
        {"points", "group", 2, {force, amount}},
        {"rank", "group", 3, {force, {"val", Kind::Rank}}},
        {"surrenders", "group", 4, {force, toForce}},
        {"gold", "sheshi", 1, {place, amount}},
        {"food", "sheshi", 2, {place, amount}},
        {"soldiers", "sheshi", 3, {place, amount}},
        {"crossbows", "sheshi", 6, {place, amount}},
        {"horses", "sheshi", 7, {place, amount}},
        {"order", "sheshi", 14, {place, amount}},
        {"breaks", "relation", 1, {first, second}, NORMAL},
        {"truce", "relation", 1, {first, second, {"stoptime", Kind::Number}}, STOPWAR},
        {"relation", "relation", 2, {first, second, {"relation", Kind::Number}}},
        {"takes", "item", 1, {hero, {"itemid", Kind::Item}}},
    };
    return kVerbs;
}

// Turns one word of a step into what the game stores. A force goes through forceId, so an action
// can only name one that is part of this scenario.
Json toValue(Kind kind, const Json& word, const Draft& draft) {
    switch (kind) {
        case Kind::Officer: return draft.file.officer(word).id();
        case Kind::Force: return forceId(word, draft);
        case Kind::Place: return draft.file.place(word);
        case Kind::Item: return draft.file.anyId(word.asString());
        case Kind::Rank: return static_cast<int>(draft.file.enumerator<CONST::JUEWEI>(word));
        case Kind::Number: return word.asInt();
        // Leaves the switch for the return at the end, which handles text.
        case Kind::Text: break;
    }
    return draft.file.wording(word);
}

// With ["gold", place, 500] the result is a "sheshi" node whose content is {"cmd": 1, "sheshiid":
// the place's id, "val": 500}.
Json toChange(const Json& step, const Draft& draft) {
    const Json::Array& words = step.items();
    const auto verb = std::ranges::find(verbs(), words.front().asString(), &Verb::word);
    // The test against end must come first, as the second half reads the verb. The 1 stands for
    // the verb itself, so "gold" with two arguments needs three words.
    if (verb == verbs().end() || words.size() != verb->arguments.size() + 1)
        draft.file.fail(words.front().dump(), "not an action: " + step.dump());

    Json change = Json::Object{{"cmd", verb->command}};
    // Set for each verb of this action. The verb "relation" names no state, so it passes the value
    // 0.
    if (verb->action == "relation") change.set("state", static_cast<int>(verb->state));
    for (std::size_t i = 0; i < verb->arguments.size(); ++i)
        change.set(verb->arguments[i].member, toValue(verb->arguments[i].kind, words[i + 1], draft));
    if (verb->action == "hero" && !change.find("val")) change.set("val", 0);  // even a death needs one
    return node(verb->action, std::move(change));
}

Json toAction(const Json& step, const Draft& draft) {
    // Puts the wording of the step into an array of one. `first` is where the text begins: after
    // the verb for "tell", and after the speaker too for "say".
    const auto lines = [&](std::size_t first) { return Json::Array{draft.file.wording(step, first)}; };
    const Json& word = step.items().front();
    if (word == Json("tell")) return node("msg", Json::Object{{"img", ""}, {"msgs", lines(1)}});
    if (word != Json("say")) return toChange(step, draft);
    const Json msgs = lines(2);
    // The second word is the speaker. appendActions has already made sure that there is one.
    return node("talk", Json::Object{{"heroid", draft.file.officer(step.items()[1]).id()}, {"msgs", msgs}});
}

// Declared ahead because it and appendChoice call each other, so an option can lead to a further
// choice.
void appendActions(Json::Array& actions, const Json& steps, const Draft& draft);

// A menu, followed by the actions of each option, each run ending the event.
void appendChoice(Json::Array& actions, const Json::Array& words, const Draft& draft) {
    // The menu stands before the actions of its options, but their positions are known only once
    // they are appended. An empty entry keeps its place until then. It is remembered by index,
    // since a reference would not survive the growth of the array.
    const std::size_t menu = actions.size();
    actions.emplace_back();
    Json::Array options;
    for (std::size_t i = 1; i < words.size(); ++i) {
        // "goto" is the index of the option's first action, taken before that is appended. If the
        // menu has index 2 and each option one action, the first option goes to 3, its exit is 4,
        // and the second goes to 5.
        options.push_back(
            node("option", Json::Object{{"title", draft.file.wording(words[i])}, {"goto", actions.size()}}));
        appendActions(actions, words[i].items().back(), draft);
        // Without it the event would run on into the actions of the next option.
        actions.push_back(node("exit", ""));
    }
    actions[menu] = node("select", std::move(options));
}

void appendActions(Json::Array& actions, const Json& steps, const Draft& draft) {
    for (const Json& step : steps.items()) {
        const Json::Array& words = step.items();
        // The verb alone is never enough. This also protects toAction, which reads the first two
        // words without a check.
        if (words.size() < 2)
            draft.file.fail(words.empty() ? "" : words.front().dump(), "not an action: " + step.dump());
        // A choice has to be the last step, as each of its options ends the event. The branch
        // below compares addresses and not contents, so an equal choice earlier in the list is not
        // taken for the last; this needs the loop to go by reference.
        if (words.front() != Json("choose")) actions.push_back(toAction(step, draft));
        else if (&step == &steps.items().back()) appendChoice(actions, words, draft);
        else draft.file.fail("\"choose\"", "nothing can follow a choice");
    }
}

EventInfo toEvent(const Json& source, const Draft& draft) {
    // Refuses other keys, so a misspelt one is reported instead of being ignored.
    draft.file.allowOnly(source, {"title", "player", "when", "do"});
    EventInfo event;
    event.ver = kEventFormat;
    event.title = draft.file.wording(source["title"]);
    event.maxcount = 1;
    event.enable = true;
    // Without "player" the force is 0, and that is also what makes the event public in the next
    // line.
    event.groupid = source.find("player") ? forceId(source["player"], draft) : 0;
    event.type = event.groupid != 0 ? CONST::EVENT_TYPE::PRIVATE : CONST::EVENT_TYPE::PUBLIC;

    Json::Array conditions;
    for (const Json& text : itemsOf(source["when"]))
        conditions.push_back(toCondition(text.asString(), draft.file));
    if (conditions.empty())
        draft.file.fail(Json(event.title).dump(), "without a condition it would never happen");
    // All conditions must hold together, since the list is joined by one "and".
    event.conditions = node("and", std::move(conditions));
    // Made an array first, so that there is a list to append to. It starts empty for each event,
    // so the "goto" indexes count from the event's own first action.
    event.actions = Json::Array{};
    appendActions(event.actions.items(), source["do"], draft);
    return event;
}

}  // namespace

// Numbers the events from 1 in the order of the file, so one that is inserted shifts the ids of
// those after it. It has to run after addForces, because forceId looks up the forces that are
// named here.
void addEvents(Draft& draft) {
    int id = 0;
    for (const Json& source : itemsOf(draft.file.root()["events"])) {
        EventInfo event = toEvent(source, draft);
        event.id = ++id;
        draft.story.events.set(id, std::move(event));
    }
}

}  // namespace pack
