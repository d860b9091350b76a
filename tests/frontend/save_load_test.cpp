/*
 * Drives the save/load panel through a test screen: a test opens it in saving or loading mode,
 * clicks widgets by name and checks which slot number comes back as the answer. The fixture first
 * saves real games from a running world. Tests that need a broken, older or mismatched save then
 * edit its entry in rawSaves, and do so before opening the panel.
 */
#include "ui/panels/system/save_load.h"

#include <gtest/gtest.h>

#include "setup/saves.h"
#include "state/store/library.h"
#include "support/screen/panel_screen.h"
#include "support/world.h"

using Datacenter::rawSaves;

namespace {

/// Games in slots 1, 2 and 4.
class SaveLoadTest : public testing::Test {
protected:
    SaveLoadTest() {
        world.addTwoRealms();
        world.start();
        Datacenter::loadRawSaves();
        // Slot 3 stays empty, so tests can compare it with filled slots. The tests dereference the
        // entries of the slots saved here.
        for (int slot : {1, 2, 4}) world.run([slot] { Datacenter::saveAsync(slot); });
        screen.emplace();
    }

    Asked<int> open(bool saving) {
        return screen->ask([saving] { return panel<ui_saveload>().open(saving); });
    }

    bool offers(const char* slot) const { return screen->canvas().get(slot).enabled(); }

    World world;
    // Optional so that the constructor can build it after the world is set up; declared after
    // world, so it is destroyed first.
    std::optional<PanelScreen> screen;
};

TEST_F(SaveLoadTest, SavingSparesTheAutosaveAndAsksBeforeOverwriting) {
    const auto first = open(/*saving=*/true);
    EXPECT_FALSE(offers("slot0"));
    // An empty slot answers at once, while the filled slot 2 below asks for confirmation.
    screen->click("slot3");
    EXPECT_EQ(first.answer(), 3);

    const auto second = open(/*saving=*/true);
    screen->click("slot2");
    screen->click("confirm/back");
    // Declining the overwrite leaves the question pending; only leaving the panel itself answers
    // it, with kNoSlot.
    EXPECT_FALSE(second.done());
    screen->click("saveload/back");
    EXPECT_EQ(second.answer(), ui_saveload::kNoSlot);
}

TEST_F(SaveLoadTest, LoadingOffersOnlySoundGamesAndWarnsOfAChangedScenario) {
    rawSaves[1]->error = "its scenario is gone";
    rawSaves[1]->lasttime = 5;
    // Slots 2 and 4 tie at 9, ahead of slot 1 at 5, yet only slot 2 is expected to carry the
    // badge.
    rawSaves[2]->lasttime = rawSaves[4]->lasttime = 9;
    rawSaves[4]->md5mismatch = true;
    const auto asked = open(/*saving=*/false);

    EXPECT_FALSE(offers("slot1"));
    EXPECT_FALSE(offers("slot3"));
    EXPECT_TRUE(screen->shows("its scenario is gone"));
    EXPECT_TRUE(screen->isShown("slot2/badge"));
    EXPECT_FALSE(screen->isShown("slot4/badge"));

    screen->click("slot4");
    EXPECT_TRUE(screen->shows("CFM.SURE_TO_IGNORE_MD5MISMATCH"));
    screen->click("confirm/ok");
    screen->app.step();
    EXPECT_EQ(asked.answer(), 4);
}

// The slots are of one colour to save into and of another to load from, whatever they hold.
TEST_F(SaveLoadTest, TheSlotsAreColouredByWhetherTheyAreSavedIntoOrLoaded) {
    const auto colourOf = [&](const char* slot) {
        return screen->canvas().get<engine::Button>(slot).color();
    };
    const auto saving = open(/*saving=*/true);
    const engine::Color toSave = colourOf("slot1");
    // Slot 1 holds a game and slot 3 does not, so equal colours show that contents play no part.
    EXPECT_EQ(colourOf("slot3"), toSave);
    screen->click("saveload/back");
    EXPECT_EQ(saving.answer(), ui_saveload::kNoSlot);

    open(/*saving=*/false);
    EXPECT_EQ(colourOf("slot3"), colourOf("slot1"));
    EXPECT_NE(colourOf("slot1"), toSave);
}

// A downloaded scenario's title of many lines was drawn over the other slots.
TEST_F(SaveLoadTest, AScenariosTitleShowsOnOneLine) {
    // U+2028 is Unicode's line separator, which a check for \n alone would miss; each break should
    // show as one space.
    rawSaves[2]->story->info.title = "Harmless\nNOTICE\u2028Fake";
    const auto asked = open(/*saving=*/false);
    EXPECT_TRUE(screen->shows("Harmless NOTICE Fake"));
    EXPECT_FALSE(screen->shows("Harmless\n"));
}

}  // namespace
