/*
 * Plays an event as a small program: its actions form an array, and each gives the index of the
 * one to play next. Most kinds of action go on to the following index, while a menu jumps to the
 * index its chosen option names and "exit" ends the event. Boxes, talks, camera, script and
 * variables are handled here; changes to heroes, forces and the like go to the functions of
 * changes.h, reached through the same table.
 */
#include "turn/events/actions.h"

#include "base/dbg.h"
#include "base/lists.h"
#include "base/tasks.h"
#include "base/translate.h"
#include "ports/map.h"
#include "ports/messages.h"
#include "ports/questions.h"
#include "ports/script.h"
#include "rules/effects/ending.h"
#include "rules/field/fires.h"
#include "state/map/map_data.h"
#include "state/records/event.h"
#include "state/records/group.h"
#include "state/store/lookups.h"
#include "turn/events/changes.h"
#include "turn/events/syntax.h"

namespace EventHelper {
namespace {

enum class MOD_MAP { MOVE_CAM = 1, FIRE };
enum class MOD_SCRIPT { LOAD = 1, CALL };

constexpr float kCameraSpeed = 100;
// Negative, so that the loop in playEvent stops on it.
constexpr int kEnd = -1;

std::vector<std::string> textsOf(const Json& v) {
    std::vector<std::string> texts;
    // The text is translated with its placeholders still in it, and the variables are filled in
    // afterwards. The other way round, the lookup would see a different text for each value.
    for (const Json& text : required(v, "msgs").items())
        texts.push_back(variables().format(Translate::Str(text.asString())));
    return texts;
}

const DataHero* speakerOf(const Json& v) { return Datacenter::getHero(required(v, "heroid").asInt()); }

/// The index of the action to go on with.
int playSelect(const Json& v) {
    std::vector<std::string> titles;
    for (const Json& option : v.items()) {
        // One title per option in the same order, so the index of the chosen title is also the
        // index of its option.
        titles.push_back(Translate::Str(required(option, "v")["title"].asString()));
        Dbg::EventLog("title={0},goto={1}", titles.back(), option["v"]["goto"].asString());
    }
    if (titles.empty()) throw std::invalid_argument("a menu needs an option");
    const int choice = ports::questions().choose(titles);
    // An index into the event's actions, counted from 0. It may point backwards, which repeats
    // actions, and one past the end finishes the event.
    const int next = required(v.items().at(choice)["v"], "goto").asInt();
    Dbg::EventLog("select={0},goto={1}", choice, next);
    return next;
}

void playMsg(const Json& v) {
    const std::vector<std::string> texts = textsOf(v);
    if (!texts.empty()) ports::messages().eventMsgbox(texts, v["img"].asString());
}

void playTalk(const Json& v) {
    const DataHero* speaker = speakerOf(v);
    for (const std::string& text : textsOf(v)) {
        // Without a known hero the text still appears, in a plain box.
        if (speaker) ports::messages().talk(*speaker, text);
        else ports::messages().msgbox(text);
    }
}

void playTalks(const Json& v) {
    std::vector<TalksContent> turns;
    for (const Json& entry : v.items()) {
        const Json& turn = required(entry, "v");
        turns.push_back({speakerOf(turn), textsOf(turn)});
    }
    if (!turns.empty()) ports::messages().conversation(turns);
}

void playStory(const Json& v) {
    const std::string ending = v.asString();
    if (ending == "win") {
        const auto players = Datacenter::getGroups([](const DataGroup& force) { return force.isplayer; });
        // Winning needs one force to name as the winner, so nothing happens unless exactly one is
        // a player's.
        if (players.size() == 1) LogicHelper::onStoryWin(*players.front());
    } else if (ending == "lose") {
        LogicHelper::onStoryLose();
    } else {
        Log::warning("unsupported cmd:{0}", ending);
    }
}

void playMap(const Json& v) {
    const GridXY xy{intField(v, "x"), intField(v, "y")};
    switch (commandOf<MOD_MAP>(v)) {
        case MOD_MAP::MOVE_CAM:
            // A target off the map is passed over without a warning, unlike a fire there.
            if (MapData::inMap(xy)) ports::map().CamMoveTo(xy, true, kCameraSpeed);
            return;
        case MOD_MAP::FIRE:
            if (!MapData::inMap(xy)) return Log::warning("no fire off the map, at {0},{1}", xy.x, xy.y);
            return LogicHelper::setFire(xy, intField(v, "val"));
    }
    warnOfCommand(v);
}

void playVar(const Json& v) {
    variables().SetVariable(required(v, "name").asString(), required(v, "value").asString());
}

void playScript(const Json& v) {
    switch (commandOf<MOD_SCRIPT>(v)) {
        case MOD_SCRIPT::LOAD: return ports::script().LoadScript(v["val"].asString(), "from_event");
        case MOD_SCRIPT::CALL: return ports::script().CallFunctionAsync(v["val"].asString());
    }
}

/// Plays one action, and gives the index of the next.
int playAction(const Json& action, int index) {
    static const Table<std::string, void (*)(const Json&)> m_action_reg{
        {"map", playMap},       {"msg", playMsg},           {"talk", playTalk},   {"talks", playTalks},
        {"hero", playHero},     {"group", playGroup},       {"item", playItem},   {"subgroup", playSubGroup},
        {"sheshi", playSheshi}, {"relation", playRelation}, {"story", playStory}, {"var", playVar},
        {"script", playScript},
    };
    const std::string key = required(action, "k").asString();
    Dbg::EventLog("play cmd={0}", key);
    // Handled before the table, because "exit" and "select" decide the next index themselves; the
    // functions in the table return nothing.
    if (key == "exit") return kEnd;
    if (key == "select") return playSelect(required(action, "v"));

    // An unknown key is warned of and skipped, and the event goes on with the next action.
    if (const auto play = m_action_reg.valueOr(key)) play(required(action, "v"));
    else Log::warning("unsupport event cmd={0}", key);
    return index + 1;
}

}  // namespace

void playEvent(const EventInfo& event) {
    const Json::Array& actions = event.actions.items();
    // With 5 actions, the indexes 0 to 4 are played; a goto of 5 or of -1 ends the event.
    for (int index = 0; index >= 0 && index < countOf(actions);) {
        index = playAction(actions[index], index);
        // Comes after each action, so an event whose menu keeps jumping back still pauses on every
        // round.
        tasks::breathe();
    }
}

}  // namespace EventHelper
