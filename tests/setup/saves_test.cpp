/*
 * Saves games to numbered slots, loads them again and checks that slot file, rawSaves list and
 * running game agree, even when a write fails or the process dies. Saving runs as a task, so the
 * tests go through saveTo(), which carries it out inside world.run(). loadRawSaves() builds the
 * list anew and is called where a test needs to see what has changed on disk since the last save.
 * The scenario is stored apart from the saves, and several tests alter or remove it in between.
 */
#include "setup/saves.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "base/codec.h"
#include "base/json_fields.h"
#include "base/log.h"
#include "base/scoped.h"
#include "ports/plug.h"
#include "ports/script.h"
#include "setup/custom_heroes.h"
#include "setup/history.h"
#include "setup/linking/link_records.h"
#include "setup/name_pool.h"
#include "setup/new_game.h"
#include "setup/stories.h"
#include "state/storage/data_folder.h"
#include "state/storage/encoding.h"
#include "state/storage/save_files.h"
#include "state/storage/side_files.h"
#include "state/store/library.h"
#include "support/world.h"

using namespace CONST;
using namespace Datacenter;

namespace {

struct Saves : testing::Test {
    Saves() { world.addTwoRealms(); }

    void saveTo(int slot) {
        // The save has ended when run() returns, and a failure comes out of it as an exception,
        // which the tests of failed writes depend on.
        world.run([=] { saveAsync(slot); });
    }

    static Json withoutClocks(int slot) {
        Json document = Json::parse(GameDB::decode(GameDB::readSaveRaw(slot).value()));
        // These three fields change with every save, so two saves of the same state would differ
        // in them and in nothing else.
        document.members().erase("lasttime");
        document.members().erase("totaltime");
        document.find("statics")->members().erase("save_count");
        return document;
    }

    // A write that goes beyond this many bytes raises SIGXFSZ, and fails if that is survived.
    static rlimit limitFileSize(rlim_t bytes) {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. The hard limit stays, because a process without
        // privileges could not raise it again afterwards.
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        return before;
    }

    World world;
};

TEST_F(Saves, SaveLoadSaveGivesTheSameDocument) {
    world.addGate(3, {14, 3}).owner(1, 2);
    world.addHarbour(4, {14, 15}, 2);
    world.addHero(5, 3).swornTo(1).spouse(2).office(TestOffice::Captain);
    world.addHero(6, 1).captiveFrom(2);
    world.addArmy(1, {12, 8}, {4}).transport();
    world.addFacility(SHESHITYPE::SHICHANGL1, {5, 11}, 1).unfinished();
    world.addItem(1).heldBy(2);
    world.story().events[7].id = 7;
    world.start();
    world.game().map.setFire(10, 3, 2);
    world.hero(6).setDengyongDeny(1);
    world.city(1).yuanjunlist.push_back({2, 2, 4, 9});
    AddHistoryRecord(HistoryRecordType::HERO_GET_BY_DENGYONG_ZAIYE, {"Hero1", nullptr, "City1"});

    saveTo(1);
    loadRawSaves();
    // Slot 2 is written from the loaded game and not from the one built above, so whatever the
    // load loses or alters shows up as a difference between the two files.
    loadSave(1);
    saveTo(2);

    EXPECT_EQ(withoutClocks(1).dump(), withoutClocks(2).dump());
    EXPECT_FALSE(isNewGame);
    EXPECT_EQ(curSaveId, 1);
    EXPECT_EQ(world.game().map.getFire(10, 3), 2);
    EXPECT_EQ(world.hero(5).wi, &world.hero(2));
    EXPECT_NE(GetRandomLastName(), "?");
}

TEST_F(Saves, EachCountsThePlayTimeSinceTheLast) {
    world.start();
    world.game().totaltime = 1000;
    world.run([] { tasks::delay(90.5f); });
    saveTo(3);
    EXPECT_EQ(rawSaves[3]->totaltime, 1090);
    world.run([] { tasks::delay(30.5f); });
    saveTo(3);
    // Each save adds the whole seconds since the last: 1000 + 90 = 1090, then 1090 + 30 = 1120.
    // Carrying the halves over would give 1121, and counting the first stretch again would give
    // 1210 or more.
    EXPECT_EQ(rawSaves[3]->totaltime, 1120);
    EXPECT_EQ(rawSaves[3]->getCurMasterNameForSaveSlot(), "Hero1");
    EXPECT_EQ(getSaveIdListByStoryId(World::kStoryId), std::vector{3});
}

TEST_F(Saves, TheScriptStoresItsStateFirstAndHearsNothingOfALoad) {
    struct Script : ports::ScriptPort {
        void Handle_OnStorySave() override { storage = "{\"day\":1}"; }
        // This passes on what Handle_OnStorySave() has put into storage. If the save called the
        // two in the other order, storearea would be stored empty.
        void SaveData() override { curGame->storearea = storage; }
        std::optional<ports::ArmyAttributes> Handle_CalcArmyAttr(int) override {
            // Were the script asked during the load, the army would get these empty attributes;
            // atk_l above 0 shows that the game worked them out itself.
            return ports::ArmyAttributes{};
        }
        std::string storage;
    } script;
    world.addArmy(1, {12, 8}, {2});
    world.start();

    const ports::Plug<ports::ScriptPort> plug(script);
    saveTo(1);
    loadSave(1);
    EXPECT_EQ(world.game().storearea, "{\"day\":1}");
    EXPECT_GT(world.army(1).atk_l, 0);
}

TEST_F(Saves, HeroesBornInAGameStayOutOfTheStoredScenario) {
    world.start();
    world.saveAndReload();
    DataHero& child = newInternalHero();
    linkHero(child);
    child.Rename("Little", "One");
    saveTo(2);

    loadSave(2);
    // Loading twice shows whether the first load left hero 5000 behind in the stored scenario,
    // where the second would meet him again.
    loadSave(2);
    EXPECT_EQ(world.hero(5000).Name(), "LittleOne");
    EXPECT_EQ(genInternalHeroId(), 5001);
    EXPECT_FALSE(getRawStory(World::kStoryId)->herofix.contains(5000));
}

// The log tells the scenario from the copy that carries what the game has added to it.
TEST_F(Saves, AGameWithHeroesOfItsOwnSaysThatItsScenarioIsCopied) {
    world.start();
    saveTo(1);
    world.saveAndReload();
    linkHero(newInternalHero());
    saveTo(2);

    for (const int slot : {1, 2}) {
        const Log::Capture log;
        loadSave(slot);
        const std::string copied =
            strFormat("clone story,old={0},new={1}", getRawStory(World::kStoryId)->uid, curGame->story->uid);
        // Slot 1 was saved before the game had a hero of its own and needs no copy, so only slot 2
        // may log one. The second check makes sure that slot 1 does not log a copy with other ids
        // either.
        EXPECT_EQ(log.contains(copied), slot == 2) << slot;
        EXPECT_EQ(log.contains("clone story"), slot == 2) << slot;
    }
}

TEST_F(Saves, AFailedWriteKeepsTheOldGameInFileAndList) {
    world.start();
    saveTo(1);
    world.city(1).setGold(1);
    {
        // By default this signal ends the process. When it is ignored, the write returns an error
        // instead, which the save turns into FileError.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit before = limitFileSize(100);
        // Limit and handler are restored at the end of this block, before the files are read again
        // and before any other test writes.
        const Finally restore([&] {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, handler);
        });
        EXPECT_THROW(saveTo(1), FileError);
    }
    EXPECT_EQ(rawSaves[1]->citys.find(1)->gold, 5000);
    EXPECT_EQ(GameDB::getSaves()[1]->citys.find(1)->gold, 5000);
}

// The load refuses a save that inflates beyond its limit, so the save must refuse to write one.
TEST_F(Saves, AGameTooLargeToBeReadBackKeepsTheOldFileAndList) {
    world.start();
    saveTo(1);
    const std::string before = GameDB::readSaveRaw(1).value();
    // The name alone fills the limit, and the rest of the document takes it beyond. A run of one
    // letter packs very small, so the size that counts is the one after inflating.
    world.force(1).guohao.assign(CompressUtil::kMaxInflatedSize, 'x');
    EXPECT_THROW(saveTo(1), FileError);
    EXPECT_TRUE(GameDB::readSaveRaw(1) == before);
    EXPECT_EQ(rawSaves[1]->groups.find(1)->guohao.size(), 0);
    EXPECT_NE(GameDB::getSaves()[1], nullptr);
}

TEST_F(Saves, AProcessKilledHalfWayThroughLeavesTheSlotLoadable) {
    world.start();
    saveTo(1);
    world.city(1).setGold(1);

    const auto dieWhileSaving = [&] {
        // SIGKILL cannot be caught and no destructor runs, so nothing gets the chance to tidy up
        // the half-written file.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        limitFileSize(GameDB::getSaveSize(1) / 2);
        saveTo(1);
    };
    // The save runs in a child process. The signal handler and the size limit end with it, and
    // this process goes on to read what it left on disk.
    EXPECT_EXIT(dieWhileSaving(), testing::KilledBySignal(SIGKILL), "");

    loadRawSaves();
    loadSave(1);
    EXPECT_EQ(world.city(1).gold, 5000);
}

TEST_F(Saves, OneWhoseScenarioIsMissingOrDamagedSaysSo) {
    world.start();
    saveTo(1);
    const DataSave* running = curGame.get();

    removeStory(World::kStoryId);
    loadRawSaves();
    // A save without its scenario stays in the list and carries the reason, so that one bad slot
    // does not stop the others from being listed.
    EXPECT_EQ(rawSaves[1]->error, "SAVE.STORY_MISSING");

    GameDB::writeTextFile("story_9.dat", "rubbish");
    loadRawSaves();
    EXPECT_EQ(rawSaves[1]->error, "SAVE.DAMAGED");

    // Slot 1 has a damaged scenario and nothing was saved to the other three. All of them must
    // throw and leave the running game in place.
    for (const int slot : {1, 2, 8, -1}) EXPECT_THROW(loadSave(slot), std::runtime_error) << slot;
    EXPECT_EQ(curGame.get(), running);
}

TEST_F(Saves, AChangedCustomScenarioIsNoticed) {
    DataStory& story = world.story();
    story.info.custory = true;
    const auto download = [&] {
        world.publish();
        // The stored scenario is removed first, so that the new text takes its place under the
        // same id.
        removeStory(story.sid);
        storeCustory(story.sid, GameDB::encode(toJsonText(story)));
    };
    download();
    loadStory(story.sid, false);
    saveTo(1);
    EXPECT_FALSE(rawSaves[1]->md5mismatch);

    story.info.version = 2;
    download();
    // The list has to be read again, since the mismatch is found by comparing the save with the
    // scenario stored at that moment.
    loadRawSaves();
    EXPECT_TRUE(rawSaves[1]->md5mismatch);
}

TEST_F(Saves, AWonGameLeavesItsHistory) {
    world.start();
    curGroup = &world.force(2);
    world.setting().year = 207;
    AddHistoryRecord(HistoryRecordType::GAME_WIN);
    SaveHistoryRecord();

    const std::vector<DataStatics> games = GameDB::LoadHistoryRecord();
    ASSERT_EQ(games.size(), 1);
    // The name is that of force 1's master, although curGroup points at force 2 when the record is
    // saved.
    EXPECT_EQ(games[0].groupname, "Hero1");
    EXPECT_EQ(games[0].storyname, "Small world");
    // Two entries are expected although the test adds only one itself; the win is the second, with
    // the year set above.
    ASSERT_EQ(games[0].history.size(), 2);
    EXPECT_EQ(games[0].history[1].year, 207);
}

}  // namespace
