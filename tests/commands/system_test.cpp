/*
 * Exercises the menus outside the building commands: saving, loading and leaving, the information
 * lists, and the removal of a facility. Choices are queued before the menu code runs, and the
 * transcript then shows which scenes, messages and lists came up and in what order.
 */
#include "commands/facility_menu.h"
#include "commands/info_menu.h"
#include "commands/system_menu.h"
#include "commands_fixture.h"
#include "ports/scenes.h"
#include "rules/effects/facilities.h"
#include "turn/controls.h"

namespace {

const Press kLoad{0}, kSave{1}, kExit{2};

class SystemMenus : public Commands {
protected:
    // Overwrites both queues, so nothing is left from an earlier choice. Without a slot the dialog
    // counts as closed.
    void choose(const Press& entry, ports::DialogAnswer slot = {}) {
        ports::commandAnswers().menu = {entry};
        ports::commandAnswers().dialog = {std::move(slot)};
        world.run(BigMapCmd::ProcSysCmd2);
    }
};

TEST_F(SystemMenus, SavesAndLoadsAndChangesTheSceneLast) {
    world.start();
    choose(kSave, 1);
    // Spoils the gold after saving. A cancelled load must leave the 1, and a real one must bring
    // back 5000.
    world.city(1).gold = 1;
    choose(kLoad);
    EXPECT_EQ(world.city(1).gold, 1);

    choose(kLoad, 1);
    EXPECT_EQ(world.city(1).gold, 5000);
    // The scene change has to come last, after the loaded state is in place.
    EXPECT_EQ(ports::transcript().entries().back().what, "loadScene");
    EXPECT_THAT(shown("loadScene"), ElementsAre(SCENE_NAME::BIGMAP));
}

TEST_F(SystemMenus, AFailedSaveOrLoadIsReported) {
    world.start();
    // Slot 9999 cannot be written, and slot 2 was never saved, so each choice takes its failure
    // path.
    choose(kSave, 9999);
    EXPECT_EQ(ports::transcript().count("setGroup"), 0);  // as it would after a true result
    choose(kLoad, 2);
    EXPECT_THAT(shown("msgbox"), ElementsAre("MSG.SLOT_NOT_SAVED", "MSG.SLOT_NOT_LOADED"));
    EXPECT_THAT(shown("loadScene"), ElementsAre(SCENE_NAME::LOADGAME));
}

TEST_F(SystemMenus, LeavingAsksFirst) {
    world.start();
    // One answer for each attempt: the first exit is declined, the second confirmed.
    ports::answers().confirm = {false, true};
    choose(kExit);
    EXPECT_THAT(shown("quitBigMap"), IsEmpty());
    choose(kExit);
    EXPECT_THAT(shown("loadScene"), ElementsAre(SCENE_NAME::MAINMENU));
}

TEST_F(SystemMenus, ACommandThatThrowsGivesTheControlsBack) {
    world.start();
    MenuScript script;
    // The message carries the state at the moment of the throw. "running" proves that the command
    // was marked as in progress, and the checks below show that the mark and the locked controls
    // were undone.
    script.addEntry(
        []() -> bool { throw std::runtime_error(TurnLoop::cmdProcess() ? "running" : "unmarked"); });

    EXPECT_THAT([&] { choose({3}); }, testing::ThrowsMessage<std::runtime_error>("running"));
    EXPECT_FALSE(TurnLoop::cmdProcess());
    EXPECT_TRUE(ports::transcript().all("enableAllHud").back().value);
    EXPECT_TRUE(ports::transcript().all("showUserInterface").back().value);
}

TEST_F(SystemMenus, TheFogOfDataLeavesOnlyOnesOwnLists) {
    world.start();
    const auto rowsOf = [&](const Press& entry) {
        ports::transcript().clear();
        ports::commandAnswers().menu = {entry};
        world.run(BigMapCmd::asyncCmdInfo);
        const auto lists = ports::transcript().all("pickFromList");
        // Gives -1 when no list opened at all, which differs from a list with 0 rows.
        return lists.empty() ? -1 : lists.front().value;
    };
    const Press allHeroes{0, 5};
    const Press myHeroes{1, 5};

    // Heroes 1 to 5 make five rows. Under the fog that list no longer opens, while the player's
    // own still shows heroes 1, 2 and 5.
    EXPECT_EQ(rowsOf(allHeroes), 5);
    world.setting().datafog = true;
    EXPECT_EQ(rowsOf(allHeroes), -1);
    EXPECT_EQ(rowsOf(myHeroes), 3);
}

TEST_F(SystemMenus, AFacilityIsPulledDownEvenIfTheScriptGetsThereFirst) {
    struct : ports::ScriptPort {
        // Removes the facility from within the notice of its end, so the command must cope with a
        // record that is already gone.
        void Handle_OnFacilityDead(int id, int) override {
            LogicHelper::removeSheshi(*Datacenter::getSheshi(id));
        }
    } script;
    world.addFacility(CONST::SHESHITYPE::JIANLOU, {10, 3}, 1);
    world.addFacility(CONST::SHESHITYPE::JIANLOU, {10, 13}, 1);
    world.start();
    const auto pullDown = [&](GridXY xy, bool sure) {
        ports::commandAnswers().menu = {{0}};
        ports::answers().confirm = {sure};
        return world.run([&] { return SheshiCmd::asyncSheshiCmd2(world.facilityAt(xy)); });
    };

    EXPECT_EQ(pullDown({10, 3}, false), SheshiCmd::CMD::NONE);
    EXPECT_EQ(pullDown({10, 3}, true), SheshiCmd::CMD::REMOVE);
    // Plugged in only now, so the first facility is pulled down without interference and the
    // second with it.
    const ports::Plug<ports::ScriptPort> plug{script};
    EXPECT_EQ(pullDown({10, 13}, true), SheshiCmd::CMD::REMOVE);
    // One report for each facility: the script's removal must not cause a second one for the same
    // building.
    EXPECT_EQ(ports::transcript().count("sheshiRemoved"), 2);
}

}  // namespace
