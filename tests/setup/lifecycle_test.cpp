// Records that are created and removed during a game.
#include <gmock/gmock.h>

#include "base/log.h"
#include "setup/lifecycle/armies.h"
#include "setup/lifecycle/facilities.h"
#include "setup/lifecycle/forces.h"
#include "setup/lifecycle/tasks.h"
#include "state/store/library.h"
#include "support/world.h"

namespace {

using namespace CONST;
using namespace Datacenter;

// The game is already running when a test body begins, so records made there go through the
// functions used in play and not through the scenario loader.
class Lifecycle : public testing::Test {
protected:
    Lifecycle() {
        world.addTwoRealms();
        world.start();
    }

    World world;
};

TEST_F(Lifecycle, ANewForceHasItsFirstLegionRelationsAndOffices) {
    // With id 100 taken among the custom forces, the new force must come out as 101.
    m_customgroups[100].id = 100;
    DataGroup& force = addGroup();
    EXPECT_EQ(force.id, 101);
    EXPECT_EQ(world.legion(101).group, &force);
    EXPECT_EQ(world.relation(2, 101).relation, 50);
    EXPECT_EQ(world.relation(2, 101).groupa, &force);
    EXPECT_EQ(world.game().storypacth->groupfix.at(101), force.groupfix);
    EXPECT_TRUE(force.m_guanzhimap.contains(TestOffice::Captain));

    const Log::Capture log;
    // The new force already has its first legion, so a second one under that id gives null and a
    // log line.
    EXPECT_EQ(addSubGroup(force, SUBGROUP::ID_1), nullptr);
    EXPECT_TRUE(log.contains("duplication sbgroup:1"));

    removeGroup(force);
    EXPECT_EQ(world.game().relations.size(), 1u);
    EXPECT_EQ(genCustomGroupId(), 102);
}

TEST_F(Lifecycle, AFacilityTakesTheLowestFreeIdAndARemovedOneCannotRemoveItsSuccessor) {
    DataSheshi& farm = newSheshi(1, {5, 11}, SHESHITYPE::NONGCHANGL1);
    EXPECT_EQ(newSheshi(1, {12, 2}, SHESHITYPE::ZHEN).id, 1001);
    EXPECT_THAT(world.city(1).neizhengSheshilist, testing::ElementsAre(&farm));

    deleteSheshi(farm);
    EXPECT_THAT(world.city(1).neizhengSheshilist, testing::IsEmpty());
    const DataSheshi& successor = newSheshi(1, {12, 12}, SHESHITYPE::ZHEN);
    // The successor now holds id 1000, so a removal that went by id alone would take the wrong
    // facility.
    deleteSheshi(farm);
    EXPECT_EQ(getSheshi(1000), &successor);
}

TEST_F(Lifecycle, ARemovedTaskFreesItsOfficersAtOnceAndItsIdAtTheFlush) {
    DataTask& task = newTask(TASKTYPE::MOVE, 1, 2, 1, 0);
    task.heroidlist = {2};
    world.hero(2).task = &task;
    removeTask(task);
    EXPECT_EQ(world.hero(2).task, nullptr);
    // The removed task still occupies id 1 until flushTask(), hence 2 here and 1 after it.
    EXPECT_EQ(genTaskId(), 2);
    flushTask();
    EXPECT_EQ(genTaskId(), 1);
}

TEST_F(Lifecycle, OfficersLeaveWithTheirArmyAndComeHomeWhenItIsRemoved) {
    struct Tally : ArmyObserver {
        void OnAddArmy(DataArmy&) override { ++armies; }
        void OnDelArmy(DataArmy&) override { --armies; }
        int armies = 0;
    } tally;
    DataArmy& army = newDataArmy(world.city(2), world.heroes({4}));
    EXPECT_EQ(army.subgroup, &world.legion(2));
    EXPECT_EQ(army.qili, 80);
    // The army id sits above the low 16 bits and the home facility below: army 1 out of city 2
    // gives 65536 + 2.
    EXPECT_EQ(world.hero(4).curid, 65536 + 2);
    EXPECT_EQ(newDataArmy(world.facility(1), world.heroes({2})).qili, 100);

    removeDataArmy(army);
    // The second removal must do nothing: two armies added and one removed leave a tally of 1, and
    // a repeated notice would make it 0.
    removeDataArmy(army);
    EXPECT_TRUE(world.hero(4).isCurInSourceSheshi());
    EXPECT_EQ(tally.armies, 1);
    EXPECT_EQ(genArmyId(), 1);
}

}  // namespace
