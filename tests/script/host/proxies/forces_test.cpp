// Forces and legions, relations and coalitions, items and the options of the game.
#include "setup/lifecycle/forces.h"

#include "base/scoped.h"
#include "ports/windowless/transcript.h"
#include "script/host/proxies/records_world.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"

namespace {

// The relation is set as (1, 2) but fetched as (2, 1), so the tests also rely on the order of the
// two forces not mattering.
class Forces : public RecordsTest {
protected:
    Forces() {
        world.setRelation(1, 2, 30);
        open();
        run("var wei = Story.GetGroup(1); var relation = Story.GetRelation(2, 1);");
    }
};

TEST_F(Forces, PointsKeepWithinTheirBoundsAndNamesTakeAnyText) {
    // Points are clamped at both ends: 10000 becomes 5000, and -1 becomes 0.
    EXPECT_EQ(run("wei.exp = 10000; wei.exp;"), "5000");
    EXPECT_EQ(run("wei.subgroups[0].ap = -1; wei.subgroups[0].ap;"), "0");
    const std::string name = world.force(1).Name();
    EXPECT_EQ(run("wei.nationname = 'Wei'; wei.nationname;"), "Wei");
    EXPECT_EQ(world.force(1).guohao, "Wei");
    // The name is only stored: the force is called by it once its master is set again.
    EXPECT_EQ(world.force(1).Name(), name);
    // Null is stored as an empty text, and a number as its digits, so neither is refused as a
    // name.
    EXPECT_EQ(run("wei.nationname = null; wei.nationname;"), "");
    EXPECT_EQ(
        run("wei.nationname = 12; wei.strategy = 3; wei.isplayer = false; [wei.nationname, wei.strategy];"),
        "[12, 3]");
    EXPECT_FALSE(world.force(1).isplayer);
    EXPECT_EQ(world.force(1).fangzheng, CONST::ZHANLUE::ZHOUTONGYI);
}

// The main board shows the points of the force whose turn it is, and only that force's.
TEST_F(Forces, PointsWrittenOfTheForceInTurnAreShownOnTheBoard) {
    // The force in turn is global state, so it is put back when the test ends.
    const ScopedValue inTurn(Datacenter::curGroup, &world.force(1));
    // Gives the ids shown since the last call and empties the transcript, so each check sees only
    // what its own script line caused. The bare call below throws away what was shown before the
    // first write.
    const auto shownForces = [] {
        std::vector<int> ids;
        for (const ports::Shown& shown : ports::transcript().all("setGroup")) ids.push_back(shown.id);
        ports::transcript().clear();
        return ids;
    };
    shownForces();
    run("wei.exp = 10; wei.subgroups[0].ap = 3;");
    // One showing for each write, the force's points and then its legion's.
    EXPECT_THAT(shownForces(), testing::ElementsAre(1, 1));
    // Force 2 is not in turn, so its points are stored but not shown. Force 1 is, but its target
    // is no figure of the board.
    EXPECT_EQ(run("var shu = Story.GetGroup(2); shu.exp = 10; shu.subgroups[0].ap = 3; wei.targetid = 2;"
                  "[shu.exp, shu.subgroups[0].ap];"),
              "[10, 3]");
    EXPECT_THAT(shownForces(), testing::IsEmpty());
}

// Every force's name of eight million characters once made a save that the load refused.
TEST_F(Forces, ANameTooLongToBeSavedIsRefused) {
    // 4096 is the longest text allowed. One character more is refused, and the name stored before
    // stays.
    EXPECT_EQ(run("wei.nationname = 'x'.repeat(4096); wei.nationname.length;"), "4096");
    EXPECT_EQ(run("wei.nationname = 'x'.repeat(4097);"), "error: The text is too long.");
    EXPECT_EQ(world.force(1).guohao.size(), 4096);
}

TEST_F(Forces, ANewLegionMakesANewListOfLegions) {
    // A list taken earlier is not extended: it still has one legion, while reading the member
    // again gives a new list with two.
    run("var before = wei.subgroups;");
    Datacenter::addSubGroup(world.force(1), 2);
    EXPECT_EQ(run("var counts = [before.length, wei.subgroups.length, wei.subgroups[1].id]; counts;"),
              "[1, 2, 2]");
    EXPECT_EQ(run("Story.GetSubgroup(1, 2).groupid;"), "1");
    // Legions are numbered from 1, so 0 finds nothing, just like a number past the last.
    EXPECT_EQ(run("[Story.GetSubgroup(1, 0), Story.GetSubgroup(1, 3)];"), "[undefined, undefined]");
}

TEST_F(Forces, ATruceLastsEighteenTurns) {
    // Only state 2 starts the count of turns; state 1 leaves it at 0 and the relation's 30
    // untouched.
    EXPECT_EQ(run("relation.state = 1; [relation.stopwartime, relation.relation];"), "[0, 30]");
    EXPECT_EQ(run("relation.state = 2; relation.stopwartime;"), "18");
    // Writing the count down to 0 does not by itself end the truce.
    EXPECT_EQ(run("relation.stopwartime = 0; [relation.state, relation.stopwartime];"), "[2, 0]");
    EXPECT_EQ(world.relation(1, 2).state, CONST::RELATIONSTATE::STOPWAR);
    // Unlike an army's state, an unknown state is refused here, and the truce stands.
    for (const char* unknown : {"3", "-1", "5000"})
        EXPECT_THAT(run(std::string("relation.state = ") + unknown + ";"), testing::StartsWith("error:"));
    EXPECT_EQ(world.relation(1, 2).state, CONST::RELATIONSTATE::STOPWAR);
    // Either order of the two ids gives the very same object, and an id of 0 gives undefined.
    EXPECT_EQ(run("var same = relation == Story.GetRelation(1, 2); [same, Story.GetRelation(0, 1)];"),
              "[True, undefined]");
}

TEST_F(Forces, ACoalitionsMembersAreReadAsTheyStand) {
    DataAllyGroup& coalition = Datacenter::addAllyGroup(world.force(1), {}, &world.force(2));
    coalition.membergroupids = {1};
    run("var members = Story.GetUnionGroup(" + std::to_string(coalition.id) + ").membergroupids;");
    // Added after the script took the list, and still seen by it: this list reads the record live,
    // unlike a force's list of legions.
    coalition.membergroupids.push_back(2);
    EXPECT_EQ(run("var read = [members.length, members[0], members[1], members[2]]; read;"),
              "[2, 1, 2, undefined]");
    // Writing to an element is ignored without an error.
    EXPECT_EQ(run("members[0] = 5; members[0];"), "1");
}

TEST_F(Forces, ItemsAndOptionsAreReadOnly) {
    world.setting().diff = CONST::STORYDIFF::DIFF_3;
    // Writes to an item or an option are dropped silently, so the script reads on with the game's
    // values.
    EXPECT_EQ(run("var item = Story.GetItem(1); item.heroid = 4; [item.id, item.heroid, item.buildingid];"),
              "[1, 1, 0]");
    EXPECT_EQ(run("Story.settings.diff = 1; [Story.settings.diff, Story.settings.mapfog];"), "[3, False]");
}

}  // namespace
