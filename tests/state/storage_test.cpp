/*
 * Checks how records, save slots, the story index, the player's heroes and zip archives come back
 * from storage. Most tests write a text or a file by its bare name, read it with the storage
 * functions, and compare the fields or the JSON that result. The save tests go through `getSaves`,
 * which reads all slots at once and also upgrades old saves and sets damaged ones aside. Wherever
 * a warning is expected, `Log::Capture` has to exist before the read that causes it.
 */
#include <gmock/gmock.h>

#include "base/build_info.h"
#include "base/codec.h"
#include "base/json_fields.h"
#include "base/local_time.h"
#include "base/log.h"
#include "base/strings.h"
#include "state/storage/data_folder.h"
#include "state/storage/encoding.h"
#include "state/storage/save_files.h"
#include "state/storage/side_files.h"
#include "state/storage/story_files.h"
#include "support/world.h"

using namespace CONST;
using namespace GameDB;
using testing::HasSubstr;

namespace {

// Passes the JSON through slot 0 and reads all slots back, so the result has been decoded and
// upgraded like a real save. A slot that cannot be read is null, and the callers dereference
// without asking.
std::shared_ptr<DataSave> readSlot(std::string_view json) {
    save(0, json);
    return getSaves()[0];
}

TEST(StoredRecords, KeepTheirSpellingsAndTheirDefaults) {
    const auto game = fromJsonText<DataSave>(R"({
        "citys": {"4": {"id": 4, "bxc": true, "smask": 5, "weapons": {"ZORU": 1, "2": 7}, "unknown": 1}},
        "heros": {"9": {"id": 9, "state": 2}},
        "items": {"1": {"id": 1, "owner": 9, "loc": 4}},
        "armys": {"1": {"id": 1, "trans": {"weapons": {"NU": 3}}}},
        "tasks": {"1": {"append": "{\"gold\":5}"}, "2": {"append": 700}}})");

    // Stored names differ from the members: `bxc` fills `rxuncha`, and `owner` fills `ownerid`.
    // The key `unknown` is passed over without an error.
    EXPECT_TRUE(game.citys.find(4)->rxuncha);
    EXPECT_EQ(game.items.find(1)->ownerid, 9);
    // One weapon was given, yet the transport holds all 10 kinds. The city's weapons are not
    // filled up: they are written below with just the two kinds it was given.
    EXPECT_EQ(game.armys.find(1)->trans->weapons.size(), 10);
    EXPECT_EQ(game.armys.find(1)->waitturns, -1);
    EXPECT_FALSE(game.storearea);

    const std::string json = toJsonText(game);
    // A weapon may be keyed by number on reading, but is written by name, so "2" comes back as
    // QIANG. `append` keeps its form, text or number, and an unset `storypacth` is written as
    // null.
    for (const char* part :
         {R"("weapons":{"ZORU":1,"QIANG":7})", R"("smask":5)", R"("state":2)", R"("loc":4)",
          R"("append":"{\"gold\":5}")", R"("append":700)", R"("storypacth":null)", R"("harbors":{})"}) {
        EXPECT_THAT(json, HasSubstr(part));
    }
}

TEST(StoredRecords, AListOfTheWrongLengthIsRefusedByName) {
    // The message leads to the faulty field from the outside in: the collection, the id of the
    // record, then the member.
    EXPECT_THAT([] { fromJsonText<DataSave>(R"({"heros": {"9": {"wpcap": [1, 2]}}})"); },
                testing::ThrowsMessage<JsonError>(HasSubstr("heros: 9: wpcap")));
}

TEST(StoredRecords, ACopiedScenarioKeepsItsChoicesAndIsAnother) {
    const DataStory story;
    const auto copy = cloneStory(story);
    EXPECT_EQ(copy->settingconstraint.diffs, (std::vector{1, 2, 3}));
    EXPECT_NE(copy->uid, story.uid);
}

TEST(StoredRecords, AnEventFindsItsTrigger) {
    auto event = fromJsonText<EventInfo>(
        R"({"conditions": {"k": "and", "v": [{"k": "eq", "v": []}, {"k": "trigger", "v": "TAKE_ITEM.3"}]}})");
    // The trigger lies inside the "and", behind a condition with an empty list, so the search has
    // to go down the tree and on past it. The type is the part before the dot: "TAKE_ITEM.3" gives
    // TAKE_ITEM.
    event.updateInfo();
    EXPECT_TRUE(event.isTrigger);
    EXPECT_EQ(event.trigger_type, "TAKE_ITEM");
}

TEST(SaveFiles, OneEncodedByPythonIsRead) {
    writeTextFile(
        "save_3.dat",
        "eJyrVkosKChLLVKyUjLUM9AzUNJRSq2A8g0sQdy8/JLUYiD36boZz3YsBAoUp5aUZOalK1lVK1WmJgJVGhkY1NYCAE3BF/o=");
    const auto saves = getSaves();
    // Stops the test here if the list is short, as `saves[3]` would otherwise be read out of
    // bounds. The list has one entry for each of the 8 slots, used or not.
    ASSERT_EQ(saves.size(), 8);
    ASSERT_TRUE(saves[3]);
    EXPECT_EQ(saves[3]->notes, "官渡");
    EXPECT_EQ(saves[3]->setting.year, 200);
}

TEST(SaveFiles, AnOldOneGetsExactlyOneUpgrade) {
    // `exver` is put in as it stands, so a caller can pass a bare number or a quoted text; both
    // are understood. The setting is returned by value, because the save it belongs to is gone
    // when the lambda ends.
    const auto withVersion = [](const char* exver) {
        return readSlot(
                   std::string(R"({"appver": "1.0.0", "setting": {"life": true, "god": false}, "exver": )") +
                   exver + "}")
            ->setting;
    };
    // Each version range has its own upgrade, and one does not lead on to the next: 1005 has its
    // boolean `life` turned into a level but gets no `mapfog`, which 1050 does. 1089 still gets
    // `datafog`, while 1090 is left without fog.
    EXPECT_EQ(withVersion("1005").life, LIFE::NORMAL);
    EXPECT_FALSE(withVersion("1005").mapfog);
    EXPECT_TRUE(withVersion("\"1050\"").mapfog);
    EXPECT_TRUE(withVersion("1089").datafog);
    EXPECT_FALSE(withVersion("1090").mapfog);
}

TEST(SaveFiles, TheOldestVersionHasItsWeaponsRenumbered) {
    const auto game = readSlot(R"({"appver": "0.9.3", "exver": "900",
        "harbors": {"1": {"weapons": [10, 11, 12, 13, 14, 15, 16, 17, 18]}},
        "armys": {"1": {"wpitem_l": 4, "wpitem_w": 8, "type": 1, "trans": {"weapons": [0, 5, 0, 0, 0, 0, 0, 0, 1]}}},
        "tasks": {"1": {"type": 5, "targetid": 8}, "2": {"type": 3, "targetid": 8}}})");

    // The old list goes by position. Positions 1 to 6 (values 11 to 16) become QIANG to JINGLAN,
    // and position 8 (value 18) becomes LOUCHUAN. The values 10 and 17 are dropped, and kinds
    // without an old position start at 0.
    EXPECT_EQ(toJsonText(game->harbors.find(1)->weapons),
              R"({"QIANG":11,"JI":12,"NU":13,"JUNMA":14,"CHONGCHE":15,"JINGLAN":16,"TOUSHI":0,"MUSHOU":0,)"
              R"("LOUCHUAN":18,"DOUJIAN":0})");
    const DataArmy& army = *game->armys.find(1);
    EXPECT_EQ(army.wp_l, WEAPON::JUNMA);
    EXPECT_EQ(army.wp_w, WEAPON::LOUCHUAN);
    EXPECT_EQ(army.trans->weapons.at(WEAPON::QIANG), 5);
    // The target 8 is renumbered to 11 for a task of type 5 only; the same 8 in a task of type 3
    // stays.
    EXPECT_EQ(game->tasks.find(1)->targetid, 11);
    EXPECT_EQ(game->tasks.find(2)->targetid, 8);
    EXPECT_EQ(game->appver, BuildInfo::version().ToStringShort());
}

TEST(SaveFiles, ADamagedOneIsAnEmptySlotAndIsKeptAside) {
    writeTextFile("save_2.dat", "not a save");
    const Log::Capture log;
    EXPECT_FALSE(getSaves()[2]);
    ASSERT_FALSE(log.warnings.empty());
    const std::string path = (GetPersistenPath() / "save_2.dat").string();
    EXPECT_THAT(log.warnings[0], testing::StartsWith("load save " + path + " err:\n"));
    // Longer than the prefix alone, so a reason follows it.
    EXPECT_GT(log.warnings[0].size(), ("load save " + path + " err:\n").size());
    // Reading the slots has moved the damaged file away, so a second read finds nothing under that
    // name.
    EXPECT_FALSE(readSaveRaw(2));
    EXPECT_THAT(log.warnings, testing::Contains(testing::StartsWith("kept as ")));
}

TEST(StoryIndex, ADamagedOneIsToldByItsMessage) {
    writeTextFile("storyindex.dat", "eJyrVkosKChLLVKyUjLUM9AzUNJRSq2A");
    const Log::Capture log;
    EXPECT_FALSE(readStoryIndex());
    ASSERT_FALSE(log.warnings.empty());
    EXPECT_THAT(log.warnings[0], testing::StartsWith("load storyindex faild:"));
    // Unlike the warning for a save, this one does not name the file.
    EXPECT_THAT(log.warnings[0], testing::Not(HasSubstr("storyindex.dat")));
    EXPECT_FALSE(storyIndexExists());
}

TEST(StoryIndex, IsCorrectOnlyForExactlyTheFilesThere) {
    MetaStoryIndex index;
    for (const int sid : {2, 10}) {
        index.storys[sid].sid = sid;
        // An empty text will do, as the index is compared with which files exist, not with what
        // they hold.
        storeCustory(sid, "");
    }
    EXPECT_FALSE(isStoryIndexCorrect());
    saveStoryIndex(index);
    EXPECT_TRUE(isStoryIndexCorrect());
    storeCustory(3, "");
    EXPECT_FALSE(isStoryIndexCorrect());
    // Leaves the files 3 and 10, as many as the entries saved above, so comparing the counts alone
    // would wrongly pass.
    removeStory(2);
    EXPECT_FALSE(isStoryIndexCorrect());
}

TEST(PlayerHeroFile, MayHaveItsSlashesEscaped) {
    DataPlayerHero heroes;
    for (int id = 1; id <= 20; ++id) {
        DataHero& hero = heroes.heros.add(id);
        hero.MakeCustomHero(id);
        heroes.herofixs[id] = hero.heroinfo;
    }
    const std::string coded = encode(toJsonText(heroes));
    // Without a slash in the coded text the replacement below would change nothing and the test
    // would prove nothing. Twenty heroes make the text long enough to have one.
    ASSERT_THAT(coded, HasSubstr("/"));

    savePlayerHeros(Strings::replaceAll(coded, "/", "\\/"));
    EXPECT_EQ(loadPlayerHeros().value().heros.find(20)->Name(), "新武将");
}

// The value counts units of 100 ns. Its last seven digits, 0607000, are 0.0607 seconds, which
// gives the final "0607" after the seconds "05".
TEST(LocalTime, SpellsItsDigits) { EXPECT_EQ(LocalTime{638397974450607000}.digits(), "202401021304050607"); }

TEST(Unzip, ReplacesTheFolderUnlessAnEntryWouldLeaveIt) {
    // "maps/a.txt", and the same with "../evil.txt".
    writeTextFile("good.zip",
                  Misc::Base64Decode(
                      "UEsDBBQAAAAAAAAAIQCGphA2BQAAAAUAAAAKAAAAbWFwcy9hLnR4dGhlbGxvUEsBAhQDFAAAAAAAAAAhAIamED"
                      "YFAAAABQAAAAoAAAAAAAAAAAAAAIABAAAAAG1hcHMvYS50eHRQSwUGAAAAAAEAAQA4AAAALQAAAAAA"));
    writeTextFile(
        "evil.zip",
        Misc::Base64Decode("UEsDBBQAAAAAAAAAIQCGphA2BQAAAAUAAAAKAAAAbWFwcy9hLnR4dGhlbGxvUEsDBBQAAAAAAAAAIQCGp"
                           "hA2BQAAAAUAAAALAAAALi4vZXZpbC50eHRoZWxsb1BLAQIUAxQAAAAAAAAAIQCGphA2BQAAAAUAAAAKAA"
                           "AAAAAAAAAAAACAAQAAAABtYXBzL2EudHh0UEsBAhQDFAAAAAAAAAAhAIamEDYFAAAABQAAAAsAAAAAAAA"
                           "AAAAAAIABLQAAAC4uL2V2aWwudHh0UEsFBgAAAAACAAIAcQAAAFsAAAAAAA=="));
    // Marks the old content: a refused archive has to leave it, and a good one has to remove it.
    // That is why the bad archive goes first.
    writeTextFile("out/old.txt", "old");

    EXPECT_THROW(unzip(pathOf("evil.zip"), pathOf("out")), FileError);
    // Next to `out` is where "../evil.txt" would have landed.
    EXPECT_FALSE(readTextFile("evil.txt"));
    EXPECT_EQ(readTextFile("out/old.txt"), "old");

    unzip(pathOf("good.zip"), pathOf("out"));
    EXPECT_EQ(readTextFile("out/maps/a.txt"), "hello");
    EXPECT_FALSE(readTextFile("out/old.txt"));
}

}  // namespace
