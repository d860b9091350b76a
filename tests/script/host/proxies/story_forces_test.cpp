// The Story's members that hand forces and legions over, let legions and cities break away, and start duels
// and debates.
#include "script/host/proxies/records_world.h"
#include "setup/lifecycle/forces.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/store/lookups.h"

namespace {

class StoryForces : public RecordsTest {
protected:
    StoryForces() {
        // These records are made before the context is opened, and each test calls open() itself
        // so that it can add more first. Hero 7 is placed in city 3 and serves force 1, which also
        // owns the gate.
        world.addCity(3, {14, 16}, 1);
        world.addHero(7, 3).serves(1);
        world.addGate(4, {15, 3}, 1);
    }

    // A refusal shows in two ways: the value given back, "False" unless the caller names another,
    // and a line in the log. The log is searched from its start, so within a test each call needs
    // a message of its own.
    void expectRefused(const std::string& call, const std::string& message,
                       const std::string& result = "False") {
        EXPECT_EQ(runAsync("var r = " + call + "; r;"), result) << call;
        EXPECT_TRUE(logged(message)) << message;
    }
};

TEST_F(StoryForces, AForceSurrendersOnlyToAnotherForce) {
    open();
    expectRefused("Story.DoGroupSurrunder(1, 1, 1)",
                  "GROUP SURRUNDER:groupid=1 not allowed to surrunder to itself");
    expectRefused("Story.DoGroupSurrunder(9, 1, 1)", "GROUP SURRUNDER:[from]groupid=9 not exist");
    expectRefused("Story.DoGroupSurrunder(2, 9, 1)", "GROUP SURRUNDER:[to]groupid=9 not exist");
    // After three refusals force 2 must still be in the game.
    EXPECT_NE(Datacenter::getGroup(2), nullptr);
}

TEST_F(StoryForces, AForceSurrenderingToAnUnknownLegionJoinsTheFirst) {
    world.addForce(3);  // so that the game goes on
    world.addCity(5, {27, 17}, 3);
    world.addHero(9, 5);
    open();
    // Force 1 has no legion 5, yet the call succeeds and city 2 lands in legion 1. An unknown
    // force, by contrast, is refused.
    EXPECT_EQ(runAsync("var r = Story.DoGroupSurrunder(2, 1, 5); r;"), "True");
    EXPECT_EQ(Datacenter::getGroup(2), nullptr);
    EXPECT_EQ(world.city(2).groupid, 1);
    EXPECT_EQ(world.city(2).subgroupid, 1);
}

TEST_F(StoryForces, ASurrenderedForceLeavesTheTables) {
    world.addForce(3);  // so that the game goes on
    world.addCity(5, {27, 17}, 3);
    world.addHero(9, 5);
    open();
    EXPECT_EQ(runAsync("var r = Story.DoGroupSurrunder(2, 1, 1); r;"), "True");
    EXPECT_EQ(Datacenter::getGroup(2), nullptr);
    EXPECT_EQ(world.city(2).groupid, 1);
    // Both the force and its relation to force 1 are gone for the script too, while the building
    // stays and only changes its owner. The brackets make a list, so that undefined values appear
    // in the text.
    EXPECT_EQ(run("[Story.GetGroup(2), Story.GetRelation(1, 2), Story.GetBuilding(2).groupid];"),
              "[undefined, undefined, 1]");
}

TEST_F(StoryForces, TheFirstLegionNeverLeaves) {
    open();
    expectRefused("Story.DoSubgroupIndpendcy(1, 1)",
                  "SUBGROUP INDPENDCY:[from]subgroup=1.1 not allowed surrender");
    expectRefused("Story.DoSubgroupIndpendcy(1, 4)", "SUBGROUP INDPENDCY:[from]subgroup=1.4 not exist");
    expectRefused("Story.DoSubGroupSurrunder(1, 1, 2, 1)",
                  "SUBGROUP SURRUNDER:[from]groupid=1.1 not allowed surrender");
    // This call also names the first legion as the one to leave, but the message is about
    // surrendering to itself, so that case is decided first.
    expectRefused("Story.DoSubGroupSurrunder(1, 1, 1, 1)",
                  "SUBGROUP SURRUNDER:groupid=1.1 not allowed to surrunder to itself");
}

TEST_F(StoryForces, ASecondLegionBreaksAwayWithTheMasterGiven) {
    // A second legion takes three edits that must agree: the city and the hero are moved to legion
    // 2, and force 1 gets a legion with that id. All of them come before open().
    world.editBuilding(3).owner(1, 2);
    world.editHero(7).serves(1, 2);
    world.editForce(1).with(
        [](DataGroup& group) { group.subgroups.add(DataSubGroup{.id = 2, .groupid = 1}); });
    open();
    // Hero 2 doesn't belong to legion 1.2, so he can't become its master; hero 7 does and can.
    expectRefused("Story.DoSubgroupIndpendcy(1, 2, 2)",
                  "SUBGROUP INDPENDCY:[from]subgroup=1.2 new master=2 not in current subgroup");
    EXPECT_EQ(runAsync("var r = Story.DoSubgroupIndpendcy(1, 2, 7); r;"), "True");
    // The game picks the id of the new force, so it is read from the hero who now leads it.
    const DataGroup& founded = *world.hero(7).group;
    EXPECT_NE(founded.id, 1);
    EXPECT_EQ(founded.masterid, 7);
    const std::string id = std::to_string(founded.id);
    // The three numbers are the new master, the relation between the old force and the new one,
    // and the count of legions left in force 1.
    EXPECT_EQ(run("var known = [Story.GetGroup(" + id + ").masterid, Story.GetRelation(1, " + id +
                  ").relation, Story.GetGroup(1).subgroups.length]; known;"),
              "[7, 50, 1]");
}

TEST_F(StoryForces, ASecondLegionGoesOverToAnotherForcesLegion) {
    world.editBuilding(3).owner(1, 2);
    world.editHero(7).serves(1, 2);
    world.editForce(1).with(
        [](DataGroup& group) { group.subgroups.add(DataSubGroup{.id = 2, .groupid = 1}); });
    open();
    // A missing legion is refused here, whereas the surrender of a whole force falls back to the
    // first legion.
    expectRefused("Story.DoSubGroupSurrunder(1, 2, 2, 4)", "SUBGROUP SURRUNDER:[to]groupid=2.4 not exist");
    EXPECT_EQ(runAsync("var r = Story.DoSubGroupSurrunder(1, 2, 2, 1); r;"), "True");
    EXPECT_EQ(world.city(3).groupid, 2);
    EXPECT_EQ(run("Story.GetGroup(1).subgroups.length;"), "1");
}

TEST_F(StoryForces, ACityBreaksAwayButNotAGateOrTheRulersSeat) {
    open();
    expectRefused("Story.DoCityIndpendcy(4)", "CITY INDPENDCY:building's type wrong");
    expectRefused("Story.DoCityIndpendcy(1)", "CITY INDPENDCY:buildingid=1 is the seat of its ruler");
    // The master must live in the city that breaks away, and hero 2 is in city 1.
    expectRefused("Story.DoCityIndpendcy(3, 2)", "CITY INDPENDCY:masterid=2 must in city:3,but now in1");
    expectRefused("Story.DoCityIndpendcy(3, 99)", "CITY INDPENDCY:masterid=99 not exist");
    // No master is named this time. Hero 7, whom the fixture placed in city 3, ends up in the same
    // new force as the city.
    EXPECT_EQ(runAsync("var r = Story.DoCityIndpendcy(3); r;"), "True");
    EXPECT_NE(world.city(3).groupid, 1);
    EXPECT_EQ(world.hero(7).groupid, world.city(3).groupid);
}

TEST_F(StoryForces, ADuelOrADebateNeedsTwoHeroes) {
    open();
    expectRefused("Story.DoStartPK(1, 99)", "PK: herob=99 not exist", "0");
    expectRefused("Story.DoStartSZ(99, 1)", "SZ: heroa=99 not exist", "0");
    // The outcome of the duel isn't fixed by the test, so each of the three values is accepted.
    EXPECT_THAT(runAsync("var r = Story.DoStartPK(1, 3); r;"), testing::AnyOf("0", "1", "2"));
}

}  // namespace
