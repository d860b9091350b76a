/*
 * Carries the player's side of the command tests. A press and its answers are queued first, the
 * real menu code then runs inside world.run, and the queues are emptied so that leftovers cannot
 * reach the next command. The remaining helpers plant script entries and scenario events, and read
 * the menu or the saved game.
 */
#include "commands_fixture.h"

#include "base/json.h"
#include "base/json_fields.h"
#include "commands/army/order.h"
#include "commands/building/menu.h"
#include "state/records/event.h"
#include "state/records/record_json.h"
#include "state/records/story.h"

// Replaces whatever edit was set before. The new cell goes to the end of the menu, and choosing it
// runs the function.
void MenuScript::addEntry(std::function<bool()> function) {
    onCall = std::move(function);
    edit = [](Menu& menu) { menu.push_back({.id = 7, .jscb = std::make_shared<ScriptCallback>()}); };
}

Commands::Commands() {
    world.addTwoRealms();
    world.addHero(5, 1);
}

bool Commands::command(const Press& entry, ports::DialogAnswer answer, int buildingid) {
    // Goes to the front, so answers a test queued earlier serve the menus and dialogs that follow.
    ports::commandAnswers().menu.push_front(entry);
    ports::commandAnswers().dialog.push_front(std::move(answer));
    const bool done = world.run([&] { return BuildingCmd::runMenu(world.building(buildingid)); });
    ports::commandAnswers() = {};
    return done;
}

bool Commands::order(int armyid, const std::vector<std::optional<GridXY>>& taps,
                     const std::vector<Press>& entries) {
    ports::commandAnswers().tile.assign(taps.begin(), taps.end());
    ports::commandAnswers().menu.assign(entries.begin(), entries.end());
    const bool done = world.run([&] { return ArmyCmd::onArmyClick(world.army(armyid), false); });
    ports::commandAnswers() = {};
    return done;
}

// Trigger and words are pasted into JSON text as they are, so they must not contain quotes or
// backslashes.
void Commands::addEvent(int id, const std::string& trigger, const std::string& words) {
    world.story().events.set(
        id, {.id = id,
             .ver = 1,
             .maxcount = 1,
             .enable = true,
             .conditions = Json::parse(R"({"k":"trigger","v":")" + trigger + R"("})"),
             .actions = Json::parse(R"([{"k":"talk","v":{"heroid":1,"msgs":[")" + words + R"("]}}])")});
}

std::string Commands::saved() const { return toJsonText(world.game()); }

// Expects one or two positions. A position outside the menu throws.
const ui_dynmenu_cell& Commands::at(const Menu& menu, const Press& entry) {
    return entry.size() == 1 ? menu.at(entry[0]) : menu.at(entry[0]).l2.at(entry[1]);
}
