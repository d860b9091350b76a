// What an army's commands may be aimed at.
#include "base/log.h"
#include "combat/attack/reach.h"
#include "combat/battlefield.h"
#include "combat/targets/attack_targets.h"
#include "combat/targets/stratagem_targets.h"
#include "combat/targets/work_targets.h"
#include "ports/plug.h"
#include "ports/script.h"

namespace {

using namespace ArmyCmd;
using namespace CONST;
using namespace testing;
using Targets = Battle;

std::vector<GridXY> tilesOf(const TargetList& targets) {
    std::vector<GridXY> tiles;
    for (const TargetInfo& entry : targets) tiles.push_back(entry.pos);
    return tiles;
}

// Both enemies stand in forest. Army 1 touches {13, 8} but is two tiles from kBehind and loses
// that shot; army 2 is two tiles from {13, 8} and gets both through its skill.
TEST_F(Targets, TreesStopArrowsButNotAMarksmanOrANeighbour) {
    mine(kCentre).weapon(WEAPON::NU);
    mine({15, 9}, SKILLID::SHESHOU).weapon(WEAPON::NU);
    foe(kBehind);
    foe({13, 8});
    paint(TERRAIN::SEN, kBehind);
    paint(TERRAIN::SEN, {13, 8});
    begin();

    EXPECT_THAT(tilesOf(checkGongji(army(1))), ElementsAre(GridXY{13, 8}));
    EXPECT_THAT(tilesOf(checkGongji(army(2))), UnorderedElementsAre(kBehind, GridXY{13, 8}));
    // The neighbour that a plain shot may hit is still no target for the first tactic.
    EXPECT_THAT(checkZhanfa(army(1), 0, tile(kCentre), kCentre), IsEmpty());
}

TEST_F(Targets, AShipShootsAtTheShoreOnlyFromADistance) {
    paint(TERRAIN::HE, kCentre);
    mine(kCentre);
    foe(kSouth);
    foe(kBehind);
    begin();
    EXPECT_THAT(tilesOf(checkGongji(army(1))), ElementsAre(kBehind));
}

TEST_F(Targets, ATacticNeedsItsMoraleAndFittingGround) {
    mine(kCentre).weapon(WEAPON::QIANG).morale(15);
    foe(kSouth);
    paint(TERRAIN::SHADI, {15, 8});
    begin();

    // Morale of exactly 15 pays for the first tactic but not for the second.
    EXPECT_THAT(tilesOf(checkZhanfa(army(1), 0, tile(kCentre), kCentre)), ElementsAre(kSouth));
    EXPECT_THAT(checkZhanfa(army(1), 1, tile(kCentre), kCentre), IsEmpty());
    // The army has not moved: the tile passed in is where it would stand. The enemy touches that
    // tile too, so only the ground rules the tactic out.
    EXPECT_THAT(checkZhanfa(army(1), 0, tile({15, 8}), {15, 8}), IsEmpty());
}

TEST_F(Targets, OnlyFreshArmiesOfTheSameForceJoinAJointAttack) {
    addThirdRealm(RELATIONSTATE::ALLIED);
    mine(kCentre);
    foe(kSouth);
    mine(kBehind);
    mine({15, 9}).state(ARMYSTATE::CONFUSE);
    enlist(3, {13, 9});
    begin();

    // Armies 3, 4 and 5 all touch the enemy at kSouth; the confused one and the ally's are passed
    // over.
    EXPECT_THAT(checkQigong(army(1)), ElementsAre(Field(&TargetInfo::friends, ElementsAre(&army(3)))));
    army(3).acted = true;
    EXPECT_THAT(checkQigong(army(1)), IsEmpty());
}

TEST_F(Targets, StratagemsLookForTheirOwnKindOfVictim) {
    mine(kCentre).morale(20);
    foe(kSouth).state(ARMYSTATE::CONFUSE);
    foe(kBehind);
    foe({14, 7});
    mine({15, 8}).state(ARMYSTATE::LIE);
    paint(TERRAIN::HE, {13, 8});
    begin();
    tile({13, 7}).fired = 2;
    const DataArmy& me = army(1);
    const StratagemAreas areas = stratagemAreas(me);

    // Of the six tiles around the centre, the river at {13, 8}, the burning {13, 7} and {15, 8}
    // with a friend on it drop out. The empty {15, 7} stays: fire needs no victim.
    EXPECT_THAT(tilesOf(checkHuoji(me, kCentre)), UnorderedElementsAre(kSouth, GridXY{15, 7}, GridXY{14, 7}));
    EXPECT_THAT(tilesOf(checkMiehuo(me, areas.dousing)), ElementsAre(GridXY{13, 7}));
    EXPECT_THAT(tilesOf(checkRaoluan(me, areas.wiles)), ElementsAre(GridXY{14, 7}));
    EXPECT_THAT(tilesOf(checkZhenjing(me, areas.wiles)), ElementsAre(GridXY{15, 8}));
    // Of the two foes beside the centre, only kSouth has a fellow next to it, at kBehind; the lone
    // one at {14, 7} is not offered.
    EXPECT_THAT(tilesOf(checkNeihong(me, areas.wiles)), ElementsAre(kSouth));
    EXPECT_THAT(checkFubing(me, areas.wiles), IsEmpty());
    EXPECT_THAT(checkYaoshu(me, areas.magic), IsEmpty());
    army(1).qili = 19;
    EXPECT_THAT(checkNeihong(me, areas.wiles), IsEmpty());
}

TEST_F(Targets, AScriptsUnknownFacilityIsSkippedWithAWarning) {
    struct Script : ports::ScriptPort {
        std::optional<std::vector<int>> Handle_CalcArmyBuildFacilityTypes(int, Ids) override {
            return std::vector{999, SHESHITYPE::TULEI, SHESHITYPE::SHIQIANG, SHESHITYPE::TAIGUTAI};
        }
    } script;
    mine(kCentre).gold(500);
    begin();
    const ports::Plug<ports::ScriptPort> plug{script};
    const Log::Capture log;

    // The six entries are the tiles around the army, yet the unknown type is warned of once, not
    // once a tile.
    EXPECT_THAT(checkShezhi(army(1), kCentre),
                AllOf(SizeIs(6), Each(Field(&TargetInfo::associateTypes, ElementsAre(SHESHITYPE::TULEI)))));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("999")));
}

TEST_F(Targets, ACitysReachIsCountedFromItsWalls) {
    begin();
    EXPECT_TRUE(BattleHelper::inSheshiAttackRange(facility(2), {24, 6}));
    EXPECT_TRUE(BattleHelper::inSheshiAttackRange(facility(2), {24, 5}));
    // Northwards {24, 5} is the last tile in reach.
    EXPECT_FALSE(BattleHelper::inSheshiAttackRange(facility(2), {24, 4}));
}

}  // namespace
