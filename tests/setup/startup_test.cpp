/*
 * Launches the game state from a folder of built-in files and checks what reaches memory and the
 * data folder. The StartUp fixture ships a small world as those files; restart() then clears the
 * state in memory and runs initOnce, while files in the data folder stay, so a second restart acts
 * like a later launch. Tests restart once to install, change files, and restart again to see the
 * effect. Files that cannot be used are expected to survive under their name plus ".damaged".
 */
#include "setup/startup.h"

#include <gmock/gmock.h>

#include "base/codec.h"
#include "base/json_fields.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/preference.h"
#include "base/resources.h"
#include "setup/new_game.h"
#include "setup/stories.h"
#include "state/storage/data_folder.h"
#include "state/storage/encoding.h"
#include "state/storage/side_files.h"
#include "state/storage/story_files.h"
#include "state/store/library.h"
#include "state/text/word_filter.h"
#include "support/temp_dir.h"
#include "support/world.h"

using namespace Datacenter;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::string coded(const auto& record) { return GameDB::encode(toJsonText(record)); }

std::string codedPack(int rid, int version) {
    DataResPack pack;
    pack.rid = rid;
    pack.ver = version;
    return coded(pack);
}

// The small world as the program's built-in data: scenario 1, played on the built-in map.
struct StartUp : testing::Test {
    StartUp() {
        world.addTwoRealms();
        world.publish();
        DataStory& story = world.story();
        // The map must be shipped before the lines below empty it: the scenario then carries only
        // map id 0 and no tile data, so loading it has to fetch map0.
        ship("map0", toJsonText(story.mapinfo));
        story.sid = 1;
        story.mapinfo.id = 0;
        story.mapinfo.data.clear();
        ship("story_1", coded(story));
        ship("fix", coded(world.rules()));
        ship("personal", coded(FixLegends{}));
        ship("res_pack_1", codedPack(1, 5));
        // An empty word would be found in every text, so the later check that "c" is allowed also
        // shows that nothing empty between the bars became a word.
        ship("invalidword", R"({"data": ")" + Misc::Base64Encode("a||b") + "\"}");
        Resources::setRoot(builtIn.path());
    }
    // The root is put back before the members go, so it does not outlive the temporary folder it
    // points to.
    ~StartUp() override { Resources::setRoot(usualRoot); }

    void ship(const std::string& name, const std::string& text) {
        Files::write(builtIn.path() / "database" / name, text);
    }

    static void restart() {
        resetGameState();
        initOnce();
    }

    World world;
    TempDir builtIn;
    // Read while the members are initialised, which is before the constructor's body changes the
    // root.
    Files::Path usualRoot = Resources::root();
};

TEST_F(StartUp, InstallsIndexesAndThenReadsScenariosOnlyWhenAsked) {
    restart();
    EXPECT_EQ(getMetaStory(1)->title, "Small world");
    EXPECT_TRUE(InvalidWordCheck("b"));
    EXPECT_FALSE(InvalidWordCheck("c"));

    // This start finds the index already made, so no scenario is read until loadStory asks for
    // one.
    restart();
    EXPECT_TRUE(rawStorys.empty());
    loadStory(1, false);
    EXPECT_EQ(world.tile({24, 8}).city, &world.city(2));
}

TEST_F(StartUp, ANewVersionOfABuiltInScenarioReachesTheIndex) {
    restart();
    // Only the title changes. That difference alone must replace the installed copy and its entry
    // in the index.
    world.story().info.title = "Second edition";
    ship("story_1", coded(world.story()));
    restart();
    EXPECT_EQ(getMetaStory(1)->title, "Second edition");
}

TEST_F(StartUp, NoDamagedFileStopsItOrIsLost) {
    const std::vector<std::string> names = {"save_2.dat",      "story_1200.dat", "storypatch.dat",
                                            "res_pack_1.dat",  "res_pack_7.dat", "customheros.dat",
                                            "playerheros.dat", "record/1-2.dat", "storyindex.dat"};
    restart();  // the built-in scenarios are in place, and the index is not made anew for them
    // The first text fails at decoding; the second decodes well and fails only as JSON, so both
    // stages are tried.
    for (const std::string& damage : {std::string("not Base64!"), GameDB::encode("{\"cut off")}) {
        for (const std::string& name : names) GameDB::writeTextFile(name, damage);
        // Damaged too, but left out of names: the exact comparison below fails if this file is set
        // aside.
        GameDB::writeTextFile("debugcfg.txt", damage);
        // Empties the list of earlier reports, so that told holds those of the next start alone.
        Files::takeSetAside();
        restart();

        EXPECT_THAT(metaStoryIndex.storys.keys(), ElementsAre(1));
        EXPECT_EQ(rawSaves[2], nullptr);
        // Pack 7 is gone, while pack 1 is there again from the built-in copy.
        EXPECT_EQ(res_pack_list.size(), 1);
        std::vector<std::string> told;
        for (const Files::SetAside& file : Files::takeSetAside())
            told.push_back(file.file.lexically_relative(Platform::dataDir()).string());
        EXPECT_THAT(told, testing::UnorderedElementsAreArray(names));
        for (const std::string& name : names) {
            EXPECT_EQ(GameDB::readTextFile(name + ".damaged"), damage) << name;
            // Cleared away so that the second round cannot pass on copies left by the first.
            GameDB::removeFile(name + ".damaged");
        }
        EXPECT_TRUE(GameDB::isStoryIndexCorrect());  // rebuilt beside its damaged copy
    }
}

TEST_F(StartUp, RemovesTheTemporaryFilesOfWritesThatWereCutShort) {
    const Files::Path left = Platform::dataDir() / ".save_1.dat.77.tmp";
    Files::write(left, "half a game");
    // Dated a minute before this run began, so it counts as left over from an earlier one. The
    // player's file below also ends in .tmp but lacks the leading dot and the number, and must
    // stay.
    std::filesystem::last_write_time(left, Files::startTime() - std::chrono::minutes(1));
    GameDB::writeTextFile("save_1.dat.tmp", "the player's own");
    restart();
    EXPECT_FALSE(Files::isFile(left));
    EXPECT_TRUE(GameDB::readTextFile("save_1.dat.tmp"));
}

TEST_F(StartUp, WithoutAnIndexEveryScenarioIsReadAndADamagedOrDoubledOneSetAside) {
    restart();
    GameDB::writeTextFile("story_1200.dat", "not Base64!");
    GameDB::writeTextFile("story_1201.dat", coded(world.story()));  // scenario 1 once more
    GameDB::removeFile("storyindex.dat");
    restart();

    EXPECT_THAT(metaStoryIndex.storys.keys(), ElementsAre(1));
    // Only the index is kept, as at a start that finds it: a scenario is read again when it is wanted.
    EXPECT_THAT(rawStorys.keys(), IsEmpty());
    ASSERT_TRUE(getRawStory(1));
    EXPECT_EQ(getRawStory(1)->info.title, metaStoryIndex.storys.at(1).title);
    EXPECT_EQ(GameDB::readTextFile("story_1200.dat.damaged"), "not Base64!");
    EXPECT_TRUE(GameDB::readTextFile("story_1201.dat.damaged"));
    EXPECT_TRUE(GameDB::readTextFile("storyindex.dat"));
}

// A downloaded file that said it was a built-in scenario once took its place, and the built-in one went
// aside.
TEST_F(StartUp, AFileHoldingAnotherScenarioThanItsNameIsSetAsideAndNeverTheBuiltInOne) {
    restart();
    // Hides the fixture's folder of the same name; here it is the text of the installed scenario.
    const std::optional<std::string> builtIn = GameDB::readTextFile("story_1.dat");
    const std::string impostor = coded(world.story());  // scenario 1
    GameDB::writeTextFile("story_0.dat", impostor);
    // "01" also reads as the number 1, so comparing numbers would not be enough: the file name
    // itself has to be the one that belongs to scenario 1.
    GameDB::writeTextFile("story_01.dat", impostor);
    GameDB::removeFile("storyindex.dat");
    restart();

    EXPECT_THAT(metaStoryIndex.storys.keys(), ElementsAre(1));
    EXPECT_EQ(GameDB::readTextFile("story_1.dat"), builtIn);
    for (const char* name : {"story_0.dat", "story_01.dat"}) {
        EXPECT_FALSE(GameDB::readTextFile(name)) << name;
        EXPECT_EQ(GameDB::readTextFile(std::string(name) + ".damaged"), impostor) << name;
    }

    // Read when a save asks for it, as when the index is whole.
    GameDB::writeTextFile("story_1200.dat", impostor);
    EXPECT_EQ(GameDB::readStoryFromFile(1200), nullptr);
    EXPECT_FALSE(GameDB::readTextFile("story_1200.dat"));
    EXPECT_EQ(GameDB::readTextFile("story_1200.dat.damaged"), impostor);
    EXPECT_EQ(GameDB::readTextFile("story_1.dat"), builtIn);
}

TEST_F(StartUp, PacksComeInThePlayersOrderAndTheNewerFirstPackWins) {
    for (const int rid : {1, 2, 3, 5}) GameDB::storeResPack(rid, codedPack(rid, 3));
    // Pack 9 is not stored and 3 is named twice: the first is passed over and the second counts
    // once. Packs the player did not name, 2 and 5, follow in ascending order.
    Preference::setResList({3, 9, 1, 3});
    restart();

    std::vector<std::pair<int, int>> packs;
    packs.reserve(res_pack_list.size());
    for (const auto& pack : res_pack_list) packs.emplace_back(pack->rid, pack->ver);
    EXPECT_THAT(packs, ElementsAre(std::pair(3, 3), std::pair(1, 5), std::pair(2, 3), std::pair(5, 3)));

    GameDB::storeResPack(1, codedPack(1, 6));
    restart();
    // The index is a place in the player's order, not a pack id: pack 1 comes second, after pack
    // 3. Its stored version 6 now beats the built-in 5.
    EXPECT_EQ(res_pack_list[1]->ver, 6);
}

TEST_F(StartUp, SaysWhyItKeepsTheInstalledFirstPack) {
    restart();
    // Capturing begins after the installing start, so the line must come from the second one,
    // where both versions are 5 and the tie leaves the installed pack in place.
    const Log::Capture log;
    restart();
    EXPECT_TRUE(log.contains("res_pack_1.dat ver 5 is newer than inapp ver 5, ignore..."));
}

TEST_F(StartUp, ADownloadIsKeptOnlyWhenItIsTheScenarioAskedFor) {
    restart();
    world.story().sid = 1200;
    const std::string download = coded(world.story());

    // Neither refusal may leave a file behind: 1200 can still be stored afterwards, and 1201 is
    // missing from the index at the end. Once 1200 is stored, a second download of it is refused.
    EXPECT_THROW(storeCustory(1200, "rubbish"), std::runtime_error);
    EXPECT_THROW(storeCustory(1201, download), std::runtime_error);
    storeCustory(1200, download);
    EXPECT_THROW(storeCustory(1200, download), std::runtime_error);

    restart();
    EXPECT_THAT(metaStoryIndex.storys.keys(), ElementsAre(1, 1200));
    EXPECT_TRUE(getMetaStory(1200)->custory);
}

}  // namespace
