// The Story's members that make a hero, kill one and bring one into a force.
#include "script/host/proxies/records_world.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/store/lookups.h"

namespace {

using CONST::HEROSTATE;

class StoryHeroes : public RecordsTest {
protected:
    // The records cover the cases of joining: hero 7 is free, hero 8 is a captive from force 2,
    // and city 3 has no owner. The affinity of 77 gives hero 1 a value that a child can be seen to
    // inherit. The facility gets id 1000, which the refusals below rely on.
    StoryHeroes() {
        world.addHero(7, 2).unattached();
        world.addHero(8, 1).captiveFrom(2);
        world.editHero(1).info([](HeroInfo& info) { info.like = 77; });
        world.addFacility(CONST::SHESHITYPE::ZHEN, {10, 12}, 1);
        world.addCity(3, {14, 16});  // of no force
    }

    // Takes the text that a script gave back; std::stoi throws on an "error: " text, so a hero
    // that wasn't made fails the test here.
    DataHero& hero(const std::string& id) const { return world.hero(std::stoi(id)); }
};

TEST_F(StoryHeroes, ANewHeroTakesWhatTheDescriptionGivesWithinBounds) {
    open();
    const std::string id =
        run("Story.AddHero({name_f: 'ABCDEF', name_l: '诸葛孔明亮', name_alias: 'ABCDEFGH', like: 200,"
            " yili: 0, nature: 9, tong_base: 120, wu_base: -4, motherid: 3, male: false});");
    // Values out of bounds are moved to the nearest bound instead of being refused: 200 becomes
    // 150 for `like`, 0 becomes 1 for `yili`, 120 becomes 100 and -4 becomes 0.
    const HeroInfo& info = *hero(id).heroinfo;
    EXPECT_EQ(info.fnames.at("zh"), "ABCD");
    // Names are cut by characters, not bytes: four of the five remain, though each takes three
    // bytes in UTF-8. The alias may have six.
    EXPECT_EQ(info.lnames.at("zh"), "诸葛孔明");
    EXPECT_EQ(info.names_prefix.at("zh"), "ABCDEF");
    EXPECT_EQ(info.like, 150);
    EXPECT_EQ(info.yili, CONST::HEROYILI{1});
    EXPECT_EQ(info.xingge, CONST::HEROXINGGE{4});
    EXPECT_EQ(info.tong, 100);
    EXPECT_EQ(info.wu, 0);
    // The mother is given by id, and the new record is linked to hers.
    EXPECT_EQ(hero(id).mo, &world.hero(3));
    EXPECT_FALSE(info.male);
    // The description names no building, so the hero lives in none.
    EXPECT_EQ(hero(id).sheshiid, 0);
    EXPECT_EQ(run("Story.GetHero(" + id + ").name;"), "ABCD诸葛孔明");
    // A new hero comes last in the list, which is how the script finds him here.
    EXPECT_EQ(run("Story.AddHero({likeheros: [3, 4]}); var last = Story.GetHeros(); last[last.length - "
                  "1].likeheros;"),
              "[3, 4]");
}

// What a new hero is given is saved with the game, so it has a length that keeps the save loadable.
TEST_F(StoryHeroes, ADescriptionTooLongToBeSavedMakesNoHero) {
    open();
    // The list is a global variable of the context, so the later scripts of this test can still
    // use it.
    run("var ids = []; for (var i = 0; i < 4096; i++) ids.push(1);");
    const std::size_t heroes = Datacenter::getHerosEx().size();
    // Each case is one past its limit: 4097 characters, or 4096 entries and one more.
    const std::pair<const char*, const char*> cases[] = {
        {"Story.AddHero({faceid: 'x'.repeat(4097)});", "error: The text is too long."},
        {"Story.AddHero({likeheros: ids.concat([1])});", "error: The list is too long."},
        {"Story.AddHero({hateheros: ids.concat([1])});", "error: The list is too long."},
    };
    for (const auto& [tooLong, told] : cases) EXPECT_EQ(run(tooLong), told) << tooLong;
    EXPECT_EQ(Datacenter::getHerosEx().size(), heroes);
    // Exactly 4096 of each is still accepted, and nothing is cut off.
    const HeroInfo& info = *hero(run("Story.AddHero({faceid: 'x'.repeat(4096), likeheros: ids});")).heroinfo;
    EXPECT_EQ(info.faceid.size(), 4096);
    EXPECT_EQ(info.likehero.size(), 4096);
}

TEST_F(StoryHeroes, AChildWithoutAffinityTakesHisFathers) {
    open();
    // The father's 77 is used only when the description has no `like` of its own; the 5 in the
    // next line wins over it.
    EXPECT_EQ(hero(run("Story.AddHero({fatherid: 1});")).heroinfo->like, 77);
    EXPECT_EQ(hero(run("Story.AddHero({fatherid: 1, like: 5});")).heroinfo->like, 5);
}

TEST_F(StoryHeroes, ANewHeroLivesInTheFacilityNamedIfThereIsOne) {
    open();
    EXPECT_EQ(hero(run("Story.AddHero({buildingid: 2});")).sheshi, &world.facility(2));
    // An unknown building doesn't stop the hero from being made; he simply has no home.
    EXPECT_EQ(hero(run("Story.AddHero({buildingid: 77});")).sheshiid, 0);
}

TEST_F(StoryHeroes, ADescriptionThatCannotBeReadMakesNoHero) {
    open();
    const std::size_t heroes = Datacenter::getHerosEx().size();
    // The four cases are a number for the description, a number for a list, a text for a number,
    // and no argument. Unlike numbers out of bounds, these raise an error, and the count shows
    // that no hero is left behind.
    for (const char* bad : {"Story.AddHero(5);", "Story.AddHero({likeheros: 5});",
                            "Story.AddHero({ayear: 'x'});", "Story.AddHero();"})
        EXPECT_THAT(run(bad), testing::StartsWith("error:")) << bad;
    EXPECT_EQ(Datacenter::getHerosEx().size(), heroes);
}

TEST_F(StoryHeroes, DeathTakesTheCommandersArmyWithHim) {
    open();
    // Killing a hero who is already dead also answers True, while an unknown one gives 0 and a
    // line in the log.
    EXPECT_EQ(
        runAsync("var results = [Story.DoHeroDie(2), Story.DoHeroDie(2), Story.DoHeroDie(99)]; results;"),
        "[True, True, 0]");
    EXPECT_TRUE(world.hero(2).isDead());
    EXPECT_EQ(Datacenter::getArmy(1), nullptr);
    EXPECT_TRUE(logged("HERO DEAD: heroa=99 not exist"));
}

TEST_F(StoryHeroes, JoiningIsRefusedForMastersCaptivesAndTheirOwnForce) {
    open();
    // The arguments are the hero, the force, the facility and, if given, the state he joins in.
    // Each case breaks one condition, so each has a message of its own.
    const std::pair<const char*, const char*> refusals[] = {
        {"Story.DoHeroJoin(99, 1, 1)", "HERO JOIN: hero=99 not exist"},
        {"Story.DoHeroJoin(1, 2, 2)", "HERO JOIN: hero=1 is a master of group=1, not allowed join"},
        {"Story.DoHeroJoin(8, 1, 1)", "HERO JOIN: hero=8 is a fulu of group=2, not allowed join"},
        {"Story.DoHeroJoin(2, 1, 2)",
         "HERO JOIN: hero=2 group=1 not allowed to join the group it current at"},
        {"Story.DoHeroJoin(2, 9, 2)", "HERO JOIN: dest group=9 not exist"},
        {"Story.DoHeroJoin(7, 1, 1000)", "HERO JOIN: facility=1000 holds no building"},
        {"Story.DoHeroJoin(7, 1, 3)", "HERO JOIN: facility=3 belongs to no force"},
        {"Story.DoHeroJoin(4, 1, 3, 4)", "HERO JOIN: facility=3 belongs to no force"},  // with his army
    };
    for (const auto& [call, message] : refusals) {
        EXPECT_EQ(runAsync(std::string("var r = ") + call + "; r;"), "False") << call;
        EXPECT_TRUE(logged(message)) << message;
    }
    EXPECT_EQ(runAsync("var r = Story.DoHeroJoin(7, 1, 55); r;"), "False");
    // None of the refusals may have changed anything: hero 7 is still free, and hero 4 and his
    // army still belong to force 2.
    EXPECT_EQ(world.hero(7).state, HEROSTATE::ZAIYE);
    EXPECT_EQ(world.hero(4).groupid, 2);
    EXPECT_EQ(Datacenter::getArmy(2)->groupid, 2);
    EXPECT_EQ(runAsync("var r = Story.DoHeroJoin(7, 1, 3, 4); r;"), "True");  // free, he needs no force
    EXPECT_EQ(world.hero(7).cursheshi, &world.facility(3));
    // A state that doesn't exist raises an error instead of answering False.
    EXPECT_THAT(runAsync("Story.DoHeroJoin(7, 1, 1, 9);"), testing::StartsWith("error:"));
}

TEST_F(StoryHeroes, AFreeHeroJoinsInTheStateGiven) {
    open();
    EXPECT_EQ(runAsync("var r = Story.DoHeroJoin(7, 1, 1); r;"), "True");
    const DataHero& joined = world.hero(7);
    // No state was given, and YIBAN is what he gets.
    EXPECT_EQ(joined.state, HEROSTATE::YIBAN);
    EXPECT_EQ(joined.groupid, 1);
    EXPECT_EQ(joined.cursheshi, &world.facility(1));
    EXPECT_GE(joined.Zhong(), 70);
}

TEST_F(StoryHeroes, ACommanderBringsHisWholeArmyOver) {
    open();
    EXPECT_EQ(runAsync("var r = Story.DoHeroJoin(4, 1, 1, 4); r;"), "True");
    // The army isn't handed over as a record: army 2 is gone once its commander has joined force
    // 1.
    EXPECT_EQ(Datacenter::getArmy(2), nullptr);
    EXPECT_EQ(world.hero(4).groupid, 1);
    EXPECT_EQ(world.hero(4).state, HEROSTATE::YIBAN);
}

}  // namespace
