// The Story: its tables of objects, its lookups and lists, its switches, and its storage across a save.
#include "state/records/story.h"

#include "script/host/proxies/records_world.h"
#include "setup/custom_heroes.h"
#include "setup/linking/link_records.h"
#include "state/records/hero.h"

namespace {

class Story : public RecordsTest {};

TEST_F(Story, TheStorageComesBackWithTheSavedGame) {
    open();
    // A new game starts with an empty object, so scripts can set fields without making the storage
    // first.
    EXPECT_EQ(run("var empty = JSON.stringify(Story.storage); empty;"), "{}");
    run("Story.storage.a = 1; Story.storage.names = ['Liu', 'Guan'];");
    saveAndReload();
    EXPECT_EQ(run("var kept = [Story.storage.a, Story.storage.names]; kept;"), "[1, [Liu, Guan]]");
}

TEST_F(Story, TheStorageSurvivesAScriptThatTakesTheNameStory) {
    open();
    // The script overwrites the global name but keeps the object in a variable. Saving must
    // therefore reach the storage without looking up `Story`; the new context then has the name
    // again.
    run("var story = Story; Story = 5; story.storage.b = 2;");
    saveAndReload();
    EXPECT_EQ(run("Story.storage.b;"), "2");
}

TEST_F(Story, AStorageThatIsNoObjectIsSavedAsNone) {
    open();
    run("Story.storage = 5;");
    // The 5 is already lost on the next read, before any save. After loading, the storage is an
    // empty object again.
    EXPECT_EQ(run("[Story.storage];"), "[undefined]");
    saveAndReload();
    EXPECT_EQ(run("var empty = JSON.stringify(Story.storage); empty;"), "{}");
}

TEST_F(Story, OneRecordIsOneObjectUntilTheGameIsLoadedAgain) {
    open();
    run("Story.GetHero(2).note = 'brave';");
    // The lookup and the list give the same object, hero 2 being second in the list. A field the
    // script adds, such as `note`, lives on that object and not in the saved record, so it is gone
    // after loading.
    EXPECT_EQ(run("var same = Story.GetHero(2) == Story.GetHeros()[1]; [same, Story.GetHero(2).note];"),
              "[True, brave]");
    saveAndReload();
    EXPECT_EQ(run("[Story.GetHero(2).note];"), "[undefined]");
}

TEST_F(Story, ItsObjectsInheritFromTheirConstructors) {
    open();
    EXPECT_EQ(
        run("Hero.prototype.kind = 'officer'; Army.prototype.kind = 'host';"
            "var kinds = [Story.GetHero(2).kind, Story.GetArmy(1).kind, Story.GetGroup(1) instanceof Group];"
            "kinds;"),
        "[officer, host, True]");
}

TEST_F(Story, ItsCalendarIsReadOnlyAndItsSwitchesAreTheScenarios) {
    open();
    // Writing the year is ignored without an error, and it stays 200. The switch does reach the
    // scenario's settings.
    EXPECT_EQ(run("Story.year = 1; Story.ai_attack_en = false; [Story.year, Story.month, Story.tendays, "
                  "Story.sid];"),
              "[200, 1, 0, 9]");
    EXPECT_FALSE(world.game().story->cfg.ai_attack);
    // A number is taken as a truth value, but a text is refused with an error.
    EXPECT_EQ(run("Story.ads_bar_en = 1; Story.ads_bar_en;"), "True");
    EXPECT_THAT(run("Story.ads_bar_en = 'yes';"), testing::StartsWith("error:"));
}

TEST_F(Story, ListsTakeAFilterThatAnswersYesOrNo) {
    open();
    // An argument that isn't a function is ignored, so 5 gives the full list.
    EXPECT_EQ(run("var all = [Story.GetArmys().length, Story.GetArmys(5).length]; all;"), "[2, 2]");
    EXPECT_EQ(run("var mine = Story.GetArmys(function(a) { return a.groupid == 1; }); mine[0].id;"), "1");
    // 1 counts as yes, 0 and null as no, so hero 2 is the only one left. An object is no answer
    // and raises an error.
    EXPECT_EQ(
        run("var counted = Story.GetHeros(function(h) { return h.id == 2 ? 1 : (h.id == 3 ? null : 0); });"
            "counted.length;"),
        "1");
    EXPECT_THAT(run("Story.GetHeros(function(h) { return {}; });"), testing::StartsWith("error:"));
    EXPECT_EQ(
        run("var counts = [Story.GetFacilitys().length, Story.GetBuildings().length, "
            "Story.GetRelations().length, Story.GetUnionGroups().length, Story.GetItems().length]; counts;"),
        "[2, 2, 1, 0, 2]");
}

// A list that the Story hands out is the work of one step for the script, but of one for each record for the
// game: 60,000 records asked for 300,000 times would hold the game for hours.
TEST_F(Story, AListCountsAStepForEachOfItsRecords) {
    open();
    const int heroes = std::stoi(run("Story.GetHeros().length;"));
    // With fewer than three heroes the loop alone would reach a million steps: for two it would
    // run 500,001 times at about 2 steps each. The test would then pass without the records being
    // counted.
    ASSERT_GE(heroes, 3);
    // For three heroes this is 333,334 rounds. The records make 1,000,002 steps, while the loop
    // alone makes some 670,000.
    const std::string asked =
        std::to_string(1'000'000 / heroes + 1);  // some 2 steps each without the records
    EXPECT_THAT(run("for (var i = 0; i < " + asked + "; ++i) Story.GetHeros(); i;"),
                testing::HasSubstr("The script was stopped"));
    // The count starts afresh with each run, so a stopped script doesn't spoil the next one.
    EXPECT_EQ(run("for (var i = 0; i < 100; ++i) Story.GetHeros(); i;"), "100");
}

TEST_F(Story, LookupsOfNothingAreNull) {
    open();
    // An id of 0 is treated like an unknown one. Leaving out an argument is different and raises
    // an error, as the last two lines check.
    EXPECT_EQ(
        run("[Story.GetHero(0), Story.GetHero(99), Story.GetArmy(3), Story.GetGroup(0), Story.GetItem(9),"
            " Story.GetFacilityInfo(0), Story.GetUnionGroup(1), Story.GetEventInfo(1)];"),
        "[undefined, undefined, undefined, undefined, undefined, undefined, undefined, undefined]");
    EXPECT_THAT(run("Story.GetHero();"), testing::StartsWith("error:"));
    EXPECT_THAT(run("Story.GetRelation(1);"), testing::StartsWith("error:"));
}

TEST_F(Story, AHeroWhoComesIntoTheGameLaterIsNotInItsTables) {
    open();
    const std::string heroes = run("Story.GetHeros().length;");
    // The hero is made after the context was opened. The script neither finds him by id nor counts
    // him in the list.
    DataHero& born = Datacenter::newInternalHero();
    born.state = CONST::HEROSTATE::WEIDENGCHANG;
    Datacenter::linkHero(born);
    EXPECT_EQ(run("[Story.GetHero(" + std::to_string(born.id) + "), Story.GetHeros().length];"),
              "[undefined, " + heroes + "]");
}

TEST_F(Story, ItsObjectsCanBeWrittenAsText) {
    open();
    // JSON.stringify throws on objects that refer back to themselves, so one object of each of
    // these kinds is written here. A failure would give an "error: " text without the field looked
    // for.
    EXPECT_THAT(run("var text = JSON.stringify([Story.GetHero(1), Story.GetArmy(1), Story.GetBuilding(1),"
                    " Story.GetGroup(1), Story.GetRelation(1, 2), Story.GetItem(1), Story.settings]); text;"),
                testing::HasSubstr(R"("name_f":)"));
    EXPECT_THAT(run("var text = JSON.stringify(Story); text;"), testing::HasSubstr(R"("sid":9)"));
}

TEST_F(Story, MembersThatWaitDoNothingWhereNothingCanWait) {
    open();
    // The same call made through runAsync kills the hero and answers True; here it gives undefined
    // and leaves him alive.
    EXPECT_EQ(run("[Story.DoHeroDie(2)];"), "[undefined]");
    EXPECT_FALSE(world.hero(2).isDead());
}

}  // namespace
