// The computer's map, its plans and its armies. Force 2 is the computer's, with city 2 at (24, 8).
#include <atomic>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "ai/armies/delegation.h"
#include "ai/armies/orders.h"
#include "ai/armies/routes.h"
#include "ai/config.h"
#include "ai/graph/ai_map.h"
#include "ai/military/army_turns.h"
#include "ai/military/attacks.h"
#include "ai/military/fortification.h"
#include "ai/military/transport.h"
#include "ai/planning/building_actions.h"
#include "ai/planning/domestic.h"
#include "ai/planning/officer_balance.h"
#include "ai/planning/situation.h"
#include "ai/planning/staffing.h"
#include "ai/planning/statecraft.h"
#include "ai/planning/subsidies.h"
#include "ai/search/feasibility.h"
#include "ai/search/options.h"
#include "ai/search/scoring.h"
#include "ai/search/target_search.h"
#include "ai/turn.h"
#include "base/dbg.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/preference.h"
#include "base/random.h"
#include "base/scoped.h"
#include "combat/stratagems/stratagems.h"
#include "ports/map.h"
#include "ports/plug.h"
#include "ports/script.h"
#include "rules/effects/army_death.h"
#include "rules/effects/ending.h"
#include "state/map/hex.h"
#include "state/map/ranges.h"
#include "state/records/army.h"
#include "state/records/diplomacy.h"
#include "state/records/place_info.h"
#include "state/store/library.h"
#include "state/store/rule_lookups.h"
#include "support/world.h"
#include "turn/new_turn.h"

namespace {

using namespace CONST;

class Campaign : public testing::Test {
protected:
    Campaign() { world.addTwoRealms(); }
    ~Campaign() override { AI::deInit(); }

    void begin() {
        world.start();
        world.run(AI::init);
    }

    /// City 2, holding spears, is told to send supplies to city 3 of the same legion.
    DataCity& beginToSupplyCity3() {
        world.editBuilding(2).stock(WEAPON::QIANG, 12000);
        world.addCity(3, {24, 22}, 2);
        begin();
        world.legion(2).fangzheng1 = SB_FANGZHEN::CHONGSHIJUNBEI;
        world.legion(2).targetid1 = 3;
        return world.city(2);
    }

    static AIBuilding& plans(int id) { return *AIMap::getAIBuilding(id); }

    static auto ordered(ARMYDELEGATE order, int targetid) {
        return [=](DataArmy& army) {
            army.delegateType = order;
            army.targetid = targetid;
        };
    }

    /// From north to south, but for a defile at (14, 8).
    void addCliffs() {
        world.paint(TERRAIN::YA, {14, 0}, {14, 7});
        world.paint(TERRAIN::YA, {14, 9}, {14, 29});
    }

    World world{30, 30};
};

TEST_F(Campaign, APassCutsTheRoadInTwoAndAFireDoesNot) {
    addCliffs();
    world.addGate(10, {14, 8}, 1);
    world.start();
    for (int y = 0; y < 30; ++y) world.tile({18, y}).fired = 2;
    world.run(AI::init);

    EXPECT_FALSE(AIMap::isNeighbour(1, 2));
    EXPECT_TRUE(AIMap::isNeighbour(1, 10));
    EXPECT_TRUE(AIMap::isNeighbour(2, 10));
    EXPECT_FALSE(AIMap::calcABPath(world.facility(2), world.facility(1), &world.force(2)));
    EXPECT_THAT(AIMap::calcABPath(world.facility(1), world.facility(2), &world.force(1)),
                testing::Optional(testing::Contains(GridXY{14, 8})));
}

// Surveyed on one thread, each pair of cities without a way between them is told; on several, only the count
// of the ways found.
TEST_F(Campaign, TheSurveyTellsWhatItFoundAsItsFormAllows) {
    world.paint(TERRAIN::YA, {14, 0}, {14, 29});
    world.start();
    const Finally restore([] { Preference::setMultiThreadingEnable(true); });
    for (const bool threads : {false, true}) {
        Preference::setMultiThreadingEnable(threads);
        const Log::Capture log;
        world.run(AI::init);
        EXPECT_FALSE(AIMap::isNeighbour(1, 2));
        const bool counted = log.contains("normal_path_dic.count=0,nansuo_path_dic.count=0");
        EXPECT_EQ(counted, Preference::MultiThreadingEnable()) << threads;
        EXPECT_EQ(log.contains("no way?"), !Preference::MultiThreadingEnable()) << threads;
        AI::deInit();
    }
}

// A game loaded while a city's seat burns: the fire goes out in a turn or two, and the roads stay.
TEST_F(Campaign, AFireOnASeatWhenTheMapIsSurveyedCutsNoRoad) {
    addCliffs();
    world.addGate(10, {14, 8}, 1);
    world.start();
    world.tile(world.facility(2).xy).fired = 2;
    world.run(AI::init);

    EXPECT_TRUE(AIMap::isNeighbour(1, 10));
    EXPECT_TRUE(AIMap::isNeighbour(2, 10));
}

// A neighbour counts only while the defile bars his way: once his force can pass it, city 2 reckons its own
// soldiers alone.
TEST_F(Campaign, ANeighbourWhoseWayIsOpenAddsNoRisk) {
    world.editBuilding(1).soldiers(30000);
    world.paint(TERRAIN::XIAOJING, {14, 0}, {14, 29});
    begin();
    AI::updateBuildingRisk(world.legion(2), plans(2));
    EXPECT_EQ(plans(2).AI_riskValue, -10000 + 30000 / 2);

    world.force(1).techs.push_back(TECHID::NANSUOXINGJUN);
    AI::updateBuildingRisk(world.legion(2), plans(2));
    EXPECT_EQ(plans(2).AI_riskValue, -10000);
}

// City 3 lies behind city 2, which faces force 1. An army in city 2's streets brings city 3 to its aid; a
// camp of the enemy keeps city 2 on guard once the army has gone, but calls nobody.
TEST_F(Campaign, ACityOnGuardIsHelpedByItsRearOnlyWhileAnArmyIsInItsStreets) {
    world.addCity(3, {24, 22}, 2);
    world.addFacility(static_cast<int>(SHESHITYPE::BINGSHEL1), {24, 11}, 1);
    world.addArmy(1, {20, 8}, {2});
    begin();
    AI::analysisSituation(world.legion(2));
    EXPECT_EQ(plans(2).state, AI_BUILDING_STATE::DEFEND);
    EXPECT_EQ(plans(3).state, AI_BUILDING_STATE::SECOND_LINE);
    EXPECT_EQ(plans(3).helptarget, &plans(2));

    LogicHelper::removeArmy(world.army(1));
    AI::analysisSituation(world.legion(2));
    EXPECT_EQ(plans(2).state, AI_BUILDING_STATE::DEFEND);
    EXPECT_EQ(plans(3).helptarget, nullptr);
}

// Force 2 weighs force 1's city, of 5000 against its own 1000, and force 3's, of 6000: the weaker first, and
// the stronger once force 2 thinks so little of force 3 that the price is halved.
TEST_F(Campaign, ALegionMarchesOnTheCheapestNeighbourAndAFriendlierOneIsDearer) {
    world.editBuilding(1).soldiers(5000);
    world.editBuilding(2).soldiers(1000);
    world.addForce(3);
    world.addCity(3, {24, 22}, 3).soldiers(6000);
    world.addHero(13, 3);
    begin();
    world.legion(2).fangzheng1 = SB_FANGZHEN::ZHONGHUATONGYI;
    const auto chosen = [&](int relation) {
        world.relation(2, 3).relation = relation;
        AI::analysisSituation(world.legion(2));
        std::vector<std::pair<int, int>> scores;
        for (const AIAttackTarget& target : plans(2).sb_attacktargetlist)
            scores.emplace_back(target.ab->building->id, target.value);
        EXPECT_EQ(plans(2).attacktarget, plans(2).sb_attacktarget);
        return std::pair(plans(2).sb_attacktarget->building->id, scores);
    };
    using Scores = std::vector<std::pair<int, int>>;
    EXPECT_EQ(chosen(50), std::pair(1, Scores{{1, 8000}, {3, 10000}}));
    EXPECT_EQ(chosen(0), std::pair(3, Scores{{3, 5000}, {1, 8000}}));
}

// Arms go with the soldiers the city can spare, here none, and with food for the way from the city's stores.
TEST_F(Campaign, ATransportOfWeaponsTakesOnlyTheSoldiersSentAndItsFoodFromRealStock) {
    DataCity& city = beginToSupplyCity3();
    const auto sendsWith = [&](int soldiers, int food) {
        city.soldier = soldiers;
        city.food = food;
        world.run([] { AI_JUNSHI::doTrans(plans(2)); });
        return !Datacenter::getArmys().empty();
    };
    ASSERT_FALSE(sendsWith(999, 0));
    ASSERT_TRUE(sendsWith(999, 5000));

    const DataArmy& transport = *Datacenter::getArmys().front();
    EXPECT_EQ(transport.soldier, 0);
    EXPECT_EQ(city.soldier, 999);
    EXPECT_GT(transport.food, 0);
    EXPECT_EQ(city.food + transport.food, 5000);
    EXPECT_EQ(city.stockOf(WEAPON::QIANG), 0);
}

TEST_F(Campaign, AnArmyWithNowhereToGoIsDismissed) {
    world.addArmy(1, {15, 4}, {4}).with(ordered(ARMYDELEGATE::ATTACK_ARMY, 99));
    begin();
    world.city(2).groupid = world.facility(2).groupid = 1;
    world.city(2).group = world.facility(2).group = &world.force(1);
    Dbg::Inst.ai_army_deletgate_switch = true;
    const Finally quiet([] { Dbg::Inst.ai_army_deletgate_switch = false; });
    const Log::Capture log;
    world.run([&] { AIHelper::armyDelegate(world.army(1)); });
    EXPECT_EQ(Datacenter::getArmy(1), nullptr);
    EXPECT_TRUE(log.contains(strFormat("no way out,army dismiss and go home:{0},", world.hero(4).Name())));
    EXPECT_FALSE(world.hero(4).isCurInArmy());
}

TEST_F(Campaign, APlayersArmyWithoutATargetDropsItsOrderAndItsCommanderSaysSo) {
    world.addArmy(1, {15, 4}, {2}).with(ordered(ARMYDELEGATE::ATTACK_ARMY, 99));
    begin();
    DataArmy& army = world.army(1);

    EXPECT_FALSE(world.run([&] { return AIHelper::armyDelegate(army); }));

    EXPECT_EQ(army.delegateType, ARMYDELEGATE::MANUAL);
    EXPECT_EQ(army.targetid, 0);
    EXPECT_EQ(army.dxy, GridXY::Invalid);
    EXPECT_TRUE(army.acted);
    EXPECT_THAT(ports::transcript().texts("talk"), testing::ElementsAre("TALK.DELE_CANCELED"));
}

TEST_F(Campaign, AnArmyThatCannotReachItsTargetWaitsFourTurnsAndThenFallsBack) {
    world.paint(TERRAIN::YA, {19, 7}, {21, 9});
    world.paint(TERRAIN::CAODI, {20, 8});
    world.addArmy(2, {20, 8}, {4}).with(ordered(ARMYDELEGATE::ATTACK_AREA, 1));
    begin();
    DataArmy& army = world.army(2);
    std::vector<int> waits;
    for (int turn = 0; turn < 4; ++turn) {
        EXPECT_TRUE(world.run([&] { return AIHelper::armyDelegate(army); }));
        waits.push_back(army.waitturns);
    }
    EXPECT_THAT(waits, testing::ElementsAre(3, 2, 1, 0));
    ASSERT_EQ(army.delegateType, ARMYDELEGATE::ATTACK_AREA);

    world.run([&] { AIHelper::armyDelegate(army); });
    EXPECT_EQ(army.waitturns, DataArmy::kNotWaiting);
    EXPECT_EQ(army.delegateType, ARMYDELEGATE::MOVE);
    EXPECT_EQ(army.targetid, 2);
    EXPECT_EQ(army.dxy, (GridXY{24, 8}));
    EXPECT_EQ(army.cxy, (GridXY{20, 8}));
}

// A player's army sent against another is shown the rest of its way while it is under way, and none once it
// stands where it strikes from.
TEST_F(Campaign, APlayersArmyThatReachesItsTargetHasNoWayLeftToShow) {
    world.addArmy(1, {8, 8}, {2}).with(ordered(ARMYDELEGATE::ATTACK_ARMY, 2));
    world.addArmy(2, {20, 8}, {4});
    world.setRelation(1, 2, 0);
    begin();
    DataArmy& army = world.army(1);
    std::vector<bool> wayLeft;
    for (int turn = 0; turn < 6 && !MapData::isHexNeighor(army.cxy, world.army(2).cxy); ++turn) {
        army.acted = false;
        EXPECT_TRUE(world.run([&] { return AIHelper::armyDelegate(army); })) << turn;
        wayLeft.push_back(!army.dele_path.empty());
    }
    ASSERT_TRUE(MapData::isHexNeighor(army.cxy, world.army(2).cxy));
    ASSERT_GE(wayLeft.size(), 2);
    EXPECT_TRUE(wayLeft.front());
    EXPECT_FALSE(wayLeft.back());
}

TEST_F(Campaign, BanditsLeaveAComputersLandAndRaidAPlayersTwoBandsATurn) {
    constexpr GridXY kCamp{8, 12};
    constexpr GridXY kForeignCamp{22, 13};
    world.addForce(3).inactive().bandits();
    world.addFacility(SHESHITYPE::GENJUDI_ZEI, kCamp, 3);
    world.addFacility(SHESHITYPE::GENJUDI_ZEI, kForeignCamp, 3);
    for (const int id : {5, 6, 7}) world.addHero(id, 1000);
    begin();
    ASSERT_EQ(world.tile(kCamp).city, &world.city(1));
    ASSERT_EQ(world.tile(kForeignCamp).city, &world.city(2));

    world.run([&] { AI::doAI(world.force(3)); });

    EXPECT_EQ(world.tile(kForeignCamp).sheshiid, 0);
    const auto bands = Datacenter::getArmys([](const DataArmy& army) { return army.groupid == 3; });
    ASSERT_EQ(bands.size(), 2u);
    for (const DataArmy* band : bands) {
        EXPECT_EQ(band->delegateType, ARMYDELEGATE::ATTACK_AREA);
        EXPECT_EQ(band->targetid, 1);
        EXPECT_NE(band->cxy, kCamp);
    }
    EXPECT_FALSE(world.hero(7).isCurInArmy());
}

// A band that cannot leave its camp is disbanded at once; its leader has had his turn, and no other camp
// sends him out again.
TEST_F(Campaign, ABanditWhoseBandCouldNotLeaveItsCampLeadsNoOtherThatTurn) {
    constexpr GridXY kWalledCamp{8, 12};
    constexpr GridXY kOpenCamp{4, 14};
    world.addForce(3).inactive().bandits();
    world.addFacility(SHESHITYPE::GENJUDI_ZEI, kWalledCamp, 3);
    world.addFacility(SHESHITYPE::GENJUDI_ZEI, kOpenCamp, 3);
    world.paint(TERRAIN::YA, {7, 11}, {9, 11});
    world.paint(TERRAIN::YA, {7, 13}, {9, 13});
    world.paint(TERRAIN::YA, {7, 12});
    world.paint(TERRAIN::YA, {9, 12});
    world.addHero(5, 1000);
    begin();
    ASSERT_EQ(world.tile(kOpenCamp).city, &world.city(1));

    world.run([&] { AI::doAI(world.force(3)); });

    EXPECT_THAT(Datacenter::getArmys([](const DataArmy& army) { return army.groupid == 3; }),
                testing::IsEmpty());
    EXPECT_FALSE(world.hero(5).isCurInArmy());
}

// A band's turn tells how long it took, as an ordinary legion's does, unless it ended at once for want of
// anybody to send.
TEST_F(Campaign, ABandsTurnIsTimedInTheLogUnlessItHadNobodyToSend) {
    world.addForce(3).inactive().bandits();
    world.addFacility(SHESHITYPE::GENJUDI_ZEI, {8, 12}, 3);
    world.addHero(5, 1000);
    world.addForce(4).inactive().bandits();
    begin();
    Dbg::Inst.ai_common_switch = true;
    const Finally quiet([] { Dbg::Inst.ai_common_switch = false; });

    const auto timed = [&](int force) {
        const Log::Capture log;
        world.run([&] { AI::doAI(world.force(force)); });
        return log.contains("AI sb finished with ");
    };
    EXPECT_TRUE(timed(3));
    EXPECT_FALSE(timed(4));
    EXPECT_TRUE(timed(2));
}

// The end of the game stops the computer between legions and after an army; the buildings of a legion whose
// turn has begun still take theirs, and so does its first army.
TEST_F(Campaign, ALegionsTurnGoesOnToItsFirstArmyThoughTheGameEndsAsItBegins) {
    struct Ending : ports::ScriptPort {
        std::function<void()> onTurn;
        std::vector<int> armies;
        void Handle_OnSubgroupTurn(int, int) override { onTurn(); }
        void Handle_OnArmyActionStart(int armyid) override { armies.push_back(armyid); }
    } script;
    for (const int id : {5, 6}) world.addHero(id, 2);
    world.addArmy(1, {20, 4}, {5}).with(ordered(ARMYDELEGATE::ATTACK_ARMY, 99));
    world.addArmy(2, {20, 12}, {6}).with(ordered(ARMYDELEGATE::ATTACK_ARMY, 99));
    begin();
    int pointsAtTheStart = -1;
    script.onTurn = [&] {
        pointsAtTheStart = world.legion(2).mp;
        LogicHelper::GameEnd = true;
    };
    const ports::Plug<ports::ScriptPort> plug{script};

    world.run([&] { AI::doAI(world.force(2)); });

    ASSERT_GT(pointsAtTheStart, 0);
    EXPECT_LT(world.legion(2).mp, pointsAtTheStart);
    EXPECT_THAT(script.armies, testing::ElementsAre(1));
}

// Nor does it stop bandits before their raids.
TEST_F(Campaign, BanditsRaidThoughTheGameEndsAsTheirTurnBegins) {
    struct Ending : ports::ScriptPort {
        void Handle_OnSubgroupTurn(int, int) override { LogicHelper::GameEnd = true; }
    } script;
    world.addForce(3).inactive().bandits();
    world.addFacility(SHESHITYPE::GENJUDI_ZEI, {8, 12}, 3);
    for (const int id : {5, 6}) world.addHero(id, 1000);
    begin();
    const ports::Plug<ports::ScriptPort> plug{script};

    world.run([&] { AI::doAI(world.force(3)); });

    EXPECT_EQ(countOf(Datacenter::getArmys([](const DataArmy& army) { return army.groupid == 3; })), 2);
}

// A bandit held captive keeps his band's colours, but his captors do not let him lead a raid.
TEST_F(Campaign, BanditsHeldCaptiveRaidNothing) {
    constexpr GridXY kCamp{8, 12};
    world.addForce(3).inactive().bandits();
    world.addFacility(SHESHITYPE::GENJUDI_ZEI, kCamp, 3);
    world.addHero(5, 1).captiveFrom(3);
    begin();

    world.run([&] { AI::doAI(world.force(3)); });

    EXPECT_THAT(Datacenter::getArmys([](const DataArmy& army) { return army.groupid == 3; }),
                testing::IsEmpty());
    EXPECT_TRUE(world.hero(5).isFulu());
    EXPECT_FALSE(world.hero(5).isCurInArmy());
}

TEST_F(Campaign, APlayersLegionThatLosesTheCityItSuppliesHoldsItsGroundAndItsLeaderSaysSo) {
    world.addCity(3, {14, 22}).owner(1, 2);
    world.addHero(5, 3);
    begin();
    DataSubGroup& legion = world.legion(1, 2);
    legion.fangzheng1 = SB_FANGZHEN::CHONGSHIJUNBEI;
    legion.targetid1 = 2;

    world.run([&] { AI::doPlayerSubgroup(world.force(1)); });

    EXPECT_EQ(legion.fangzheng1, SB_FANGZHEN::ZHUANSHOUFANGWEI);
    EXPECT_EQ(legion.targetid1, 0);
    EXPECT_THAT(ports::transcript().texts("talk"), testing::Contains("TALK.LEADER_FANGZHEN_CANCELED"));
}

TEST_F(Campaign, TheCameraFollowsAComputerArmyOnlyWhileThePlayerWatchesAndCanSeeIt) {
    world.addArmy(2, {20, 8}, {4}).with(ordered(ARMYDELEGATE::MOVE, 0));
    begin();
    const auto followed = [&] {
        ports::transcript().clear();
        world.run([&] { AI_JUNSHI::doArmyAction(world.army(2)); });
        return ports::transcript().count("CamMoveTo") > 0;
    };
    world.army(2).dxy = {19, 8};
    Datacenter::datasyssetting.watch_enemy_action_enable = false;
    EXPECT_FALSE(followed());

    Datacenter::datasyssetting.watch_enemy_action_enable = true;
    world.game().setting.mapfog = true;
    world.tile({19, 8}).fow = 1;
    world.tile({18, 8}).fow = 1;
    world.army(2).dxy = {18, 8};
    EXPECT_FALSE(followed());

    world.tile({18, 8}).fow = 0;  // where it starts from now
    world.army(2).dxy = {17, 8};
    EXPECT_TRUE(followed());
    EXPECT_EQ(world.army(2).cxy, (GridXY{17, 8}));
    EXPECT_EQ(ports::map().cameraTile(), (GridXY{17, 8}));
}

// Calming costs a computer's army its standing order too, and an army without one only warns.
TEST_F(Campaign, ACalmedArmyHasNoOrderLeft) {
    world.addArmy(1, {18, 8}, {3});
    world.addArmy(2, {17, 8}, {4}).state(ARMYSTATE::CONFUSE).with(ordered(ARMYDELEGATE::ATTACK_AREA, 1));
    begin();
    Rng::rules().forceNext({0});
    world.run([&] { BattleHelper::doZhenjing(world.army(1), world.army(2)); });
    ASSERT_EQ(world.army(2).state, ARMYSTATE::NORMAL);
    EXPECT_EQ(world.army(2).delegateType, ARMYDELEGATE::MANUAL);

    const Log::Capture log;
    world.run([&] { AIHelper::armyDelegate(world.army(2)); });
    EXPECT_EQ(world.army(2).cxy, (GridXY{17, 8}));
    EXPECT_THAT(log.warnings, testing::ElementsAre("army.dele must not MAN:" + world.army(2).DebugName()));
}

// A tactic that the army does not carry, chosen all the same, is a fault of the search: it is logged and
// nothing is played.
TEST_F(Campaign, AChosenTacticThatTheArmyLacksIsLoggedAndNotPlayed) {
    world.addArmy(1, {18, 8}, {3});
    world.addArmy(2, {17, 8}, {4});
    begin();
    DataArmy& army = world.army(2);
    const ZHANFAID lacking = ZHANFAID::S_TOUSHI;
    ASSERT_EQ(army.ZhanfaId2ZhanfaIdx(lacking), -1);
    const int before = world.army(1).soldier;
    const Log::Capture log;

    world.run([&] {
        AIHelper::giveCommand(army, {.L2cmd = L2CMD::ZHANFA,
                                     .Target = &world.army(1),
                                     .TargetPos = world.army(1).cxy,
                                     .SelfPos = army.cxy,
                                     .ZhanfaId = lacking});
    });

    EXPECT_THAT(log.errors, testing::ElementsAre("invalid branch"));
    EXPECT_EQ(world.army(1).soldier, before);
}

// A city needs help once the enemy in its area outnumbers its defenders: his armies, his strongholds by
// their garrisons and his other facilities by their durability.
TEST_F(Campaign, ACityNeedsHelpOnlyWhenTheEnemyOutnumbersItsDefenders) {
    world.addArmy(1, {20, 8}, {2});
    world.addArmy(2, {22, 8}, {4});
    world.addFacility(SHESHITYPE::JIANLOU, {21, 12}, 1).durability(300);
    world.addGate(10, {20, 4}, 1).soldiers(700);
    begin();

    for (const auto& [defenders, needed] : {std::pair{5999, true}, {6000, false}}) {
        world.army(2).soldier = defenders;
        const AI::Odds odds = AI::checkAbNeedHelp(plans(2));
        EXPECT_EQ(odds.mine, defenders);
        EXPECT_EQ(odds.enemy, 5000 + 300 + 700);
        EXPECT_EQ(odds.needHelp(), needed) << defenders;
    }
}

TEST_F(Campaign, WhoeverHoldsTheDefileIsAttackedFirst) {
    addCliffs();
    world.addArmy(1, {14, 8}, {2});
    world.addArmy(2, {17, 8}, {4}).with(ordered(ARMYDELEGATE::ATTACK_AREA, 1));
    begin();
    const auto best = world.run([&] { return AIHelper::selectBestTarget(world.army(2)); });
    ASSERT_TRUE(best.target);
    EXPECT_EQ(best.target->Target.army(), &world.army(1));
}

// Against a gate an army keeps to its own side of it, and the path log tells which side it keeps off: here
// the road from home enters the gate's area at the gate itself, so neither side is barred.
TEST_F(Campaign, AnAttackOnAGateLogsTheSideItKeepsOff) {
    addCliffs();
    world.addGate(10, {14, 8}, 1);
    world.addArmy(2, {17, 8}, {4}).with(ordered(ARMYDELEGATE::ATTACK_AREA, 10));
    begin();
    Dbg::Inst.pathcalc_switch = true;
    const Finally quiet([] { Dbg::Inst.pathcalc_switch = false; });
    const Log::Capture log;

    const AIHelper::AreaFilter filter(world.army(2));

    EXPECT_TRUE(log.contains("filter:check:[15,8],exclude=null"));
    EXPECT_TRUE(log.contains("check point:[15,8] neither in side a/b in " + world.facility(10).DebugName()));
}

// Two gates in a row: the road from the first enters the second at the gate itself and no road leads back,
// so there is no tile to tell the sides by. The filter says so, and bars neither side.
TEST_F(Campaign, AnAttackOnAGateRightBehindItsOwnLogsThatItHasNoCheckPoint) {
    world.paint(TERRAIN::YA, {14, 0}, {15, 29});
    world.addGate(11, {14, 8}, 2);
    world.addGate(12, {15, 8}, 1);
    world.addHero(5, 11);
    world.addArmy(2, {17, 8}, {5}).with(ordered(ARMYDELEGATE::ATTACK_AREA, 12));
    begin();
    ASSERT_EQ(world.army(2).sheshiid, world.facility(11).id);
    const ABLink* back = plans(world.facility(12).id).getLink(plans(world.facility(11).id));
    ASSERT_TRUE(back && back->normal_path.empty() && back->nansuo_path.empty());
    Dbg::Inst.pathcalc_switch = true;
    const Finally quiet([] { Dbg::Inst.pathcalc_switch = false; });
    const Log::Capture log;

    const AIHelper::AreaFilter filter(world.army(2));

    EXPECT_TRUE(log.contains("filter:check:null,exclude=null"));
    EXPECT_THAT(log.warnings, testing::ElementsAre("check point:null neither in side a/b in " +
                                                   world.facility(12).DebugName()));
}

// The search tells the delegation log where it looks and what it found, best first, and the path log what
// bars the way and how long it took.
TEST_F(Campaign, ATargetSearchLogsItsDestinationsItsBlocksAndItsCandidates) {
    addCliffs();
    world.addArmy(1, {14, 8}, {2});
    world.addArmy(2, {17, 8}, {4}).with(ordered(ARMYDELEGATE::ATTACK_AREA, 1));
    begin();
    Dbg::Inst.pathcalc_switch = Dbg::Inst.ai_army_deletgate_switch = true;
    const Finally quiet([] { Dbg::Inst.pathcalc_switch = Dbg::Inst.ai_army_deletgate_switch = false; });
    const Log::Capture log;

    const auto best = world.run([&] { return AIHelper::selectBestTarget(world.army(2)); });

    ASSERT_TRUE(best.target);
    const auto lineOf = [&](const std::string& text) {
        const auto found = std::ranges::find_if(
            log.infos, [&](const std::string& line) { return line.find(text) != std::string::npos; });
        return found == log.infos.end() ? -1 : static_cast<int>(found - log.infos.begin());
    };
    int previous = 0;
    for (const std::string& text :
         {std::string("path calc cache init!"), std::string("destxylist before filter:"),
          std::string("detect block:[17,8]->"), std::string("block list=[14,8]"),
          std::string("destxylist:[14,8]\n"), strFormat("{0} select target ", world.army(2).DebugName()),
          std::string(", cost time:"),
          strFormat("{0}\n1,{1}\n", world.army(2).DebugName(), best.target->ToString())}) {
        const int at = lineOf(text);
        EXPECT_GE(at, previous) << text;
        previous = std::max(at, previous);
    }
}

// The search empties its path cache before it asks what its order is about, so even one that finds nothing
// to defend says so.
TEST_F(Campaign, ATargetSearchThatEndsAtOnceHasStillEmptiedItsPathCache) {
    world.addArmy(2, {17, 8}, {4}).with(ordered(ARMYDELEGATE::DEFEND_AREA, 1));
    begin();
    Dbg::Inst.pathcalc_switch = Dbg::Inst.ai_army_deletgate_switch = true;
    const Finally quiet([] { Dbg::Inst.pathcalc_switch = Dbg::Inst.ai_army_deletgate_switch = false; });
    const Log::Capture log;

    const auto best = world.run([&] { return AIHelper::selectBestTarget(world.army(2)); });

    EXPECT_FALSE(best.target);
    EXPECT_EQ(best.resulttype, AIHelper::BestTargetResultType::TARGET_NOT_EXIST);
    EXPECT_TRUE(log.contains("path calc cache init!"));
    EXPECT_FALSE(log.contains("destxylist before filter:"));
}

// The cache of one army's routes searches each tile once, and has no way to the army's own tile; the path log
// tells each search, how long it took, and each answer given again.
TEST_F(Campaign, ThePathCacheSearchesOnceAndTellsItsSearchesAndItsHits) {
    world.paint(TERRAIN::YA, {14, 0}, {14, 29});
    world.addArmy(2, {17, 8}, {4});
    begin();
    Dbg::Inst.pathcalc_switch = true;
    const Finally quiet([] { Dbg::Inst.pathcalc_switch = false; });
    const Log::Capture log;
    const DataArmy& army = world.army(2);

    AIHelper::PathCache paths(army);
    EXPECT_FALSE(paths.routeTo({17, 8}));
    ASSERT_TRUE(paths.routeTo({19, 8}));
    EXPECT_EQ(paths.routeTo({19, 8})->path, (std::vector<GridXY>{{18, 9}, {19, 8}}));
    EXPECT_FALSE(paths.routeTo({10, 8}));
    EXPECT_FALSE(paths.routeTo({10, 8}));

    const std::string from = army.DebugName() + " calc path from [17,8] to ";
    const auto searches = std::ranges::count_if(log.infos, [&](const std::string& line) {
        return line.find(" calc path from ") != std::string::npos;
    });
    EXPECT_EQ(searches, 3);
    for (const std::string& line :
         {std::string("path calc cache init!"), from + "[17,8]: get path len:0, with ",
          from + "[19,8]: get path len:2, with ", from + "[10,8]: get path len:null, with ",
          std::string("path calc cache targeted:[17,8]->[19,8], len=2"),
          std::string("path calc cache targeted:[17,8]->[10,8], len=0")})
        EXPECT_TRUE(log.contains(line)) << line;
    EXPECT_TRUE(std::ranges::all_of(log.infos, [](const std::string& line) {
        return line.find(" calc path from ") == std::string::npos || line.ends_with(" ms");
    }));
}

// A thread that asks for a way while another searches it waits for that search, and the path log tells the
// search alone: here the first search is held at its log line until the second thread waits.
TEST_F(Campaign, AnAskThatWaitsForAnotherThreadsSearchIsNotLoggedAsAHit) {
    world.addArmy(2, {17, 8}, {4});
    begin();
    Dbg::Inst.pathcalc_switch = true;
    const Finally quiet([] { Dbg::Inst.pathcalc_switch = false; });
    const Log::Capture log;
    AIHelper::PathCache paths(world.army(2));

    std::atomic<bool> searched = false;
    const Log::Listener holdTheSearch([&](Log::Level, std::string_view line) {
        if (line.find(" calc path from ") == std::string_view::npos) return;
        searched = true;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (paths.waits() == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    });
    std::optional<AIHelper::Route> first, second;
    std::thread searcher([&] { first = paths.routeTo({19, 8}); });
    while (!searched) std::this_thread::yield();
    std::thread waiter([&] { second = paths.routeTo({19, 8}); });
    searcher.join();
    waiter.join();

    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->path, first->path);
    EXPECT_EQ(paths.waits(), 1);
    EXPECT_FALSE(log.contains("path calc cache targeted:"));
    EXPECT_TRUE(paths.routeTo({19, 8}));
    EXPECT_TRUE(log.contains("path calc cache targeted:[17,8]->[19,8], len=2"));
}

// An army that has marched into a city and cannot move on may stop nowhere on its way out, so it is searched
// no way at all.
TEST_F(Campaign, AnArmyThatCanStopNowhereOnItsWayIsSearchedNoWay) {
    world.addArmy(2, {20, 8}, {4});
    begin();
    DataArmy& army = world.army(2);
    army.cxy = world.facility(2).xy;
    army.yidong_l = 0;
    ASSERT_THAT(MapData::getMoveRange(army), testing::ElementsAre(GridXY{24, 8}));
    Dbg::Inst.pathcalc_switch = true;
    const Finally quiet([] { Dbg::Inst.pathcalc_switch = false; });
    const Log::Capture log;

    EXPECT_FALSE(AIHelper::calcArmyPathToPosV2(army, {19, 8}));
    EXPECT_FALSE(AIHelper::PathCache(army).routeTo({19, 8}));
    EXPECT_FALSE(log.contains(" calc path from "));
}

// Workers plan the destinations ahead and score the candidates while the search lists the next ones.
TEST_F(Campaign, ATargetSearchFindsTheSameWithHelpAsAlone) {
    world.addArmy(1, {20, 8}, {2});
    world.addArmy(3, {21, 10}, {1});
    world.addArmy(2, {22, 8}, {4}).with(ordered(ARMYDELEGATE::DEFEND_AREA, 2));
    begin();
    DataArmy& army = world.army(2);
    const auto scores = [](const AIHelper::ANALYSISOBJ& found) {
        return std::tuple(found.L2cmd, found.Target.army(), found.Target.sheshi(), found.SelfPos,
                          found.TargetPos, found.ZhanfaId, found.Metric, found.move_metric,
                          found.damage_metric, found.risk_metric);
    };
    const auto allScores = [&](const AIHelper::Candidates& found) {
        std::vector<decltype(scores(found.front()))> all;
        std::ranges::transform(found, std::back_inserter(all), scores);
        return all;
    };

    world.run([&] {
        const AIHelper::AreaFilter filter(army);
        AIHelper::PathCache paths(army);
        AIHelper::SelectTargetParam param{.darmy = army,
                                          .scene_idx = AI_BUILDING_STATE::COMMON,
                                          .samp_num = 50,
                                          .filter = filter,
                                          .paths = paths,
                                          .scoreLater = true};
        AIHelper::Candidates later = AIHelper::testTargetByMultiThread(param, world.army(1).cxy);
        param.scoreLater = false;
        const AIHelper::Candidates atOnce = AIHelper::testTargetByMultiThread(param, world.army(1).cxy);
        ASSERT_FALSE(atOnce.empty());
        EXPECT_NE(allScores(later), allScores(atOnce));
        for (AIHelper::ANALYSISOBJ& candidate : later)
            if (!AIHelper::isScoredWhenFound(candidate))
                AIHelper::scoreCandidate(army, AI_BUILDING_STATE::COMMON, candidate);
        EXPECT_EQ(allScores(later), allScores(atOnce));

        // A plan made ahead gives the same, also where a small sample ends the list early.
        for (const int sample : {1, 2, 50}) {
            param.samp_num = sample;
            const AIHelper::TargetPlan plan = AIHelper::planTarget(param, world.army(1).cxy);
            const AIHelper::Candidates planned =
                AIHelper::testTargetByMultiThread(param, world.army(1).cxy, &plan);
            EXPECT_EQ(allScores(planned),
                      allScores(AIHelper::testTargetByMultiThread(param, world.army(1).cxy)))
                << sample;
            if (sample == 2) {
                EXPECT_EQ(planned.size(), 2);
            }
        }
    });

    const Finally restore([] { Preference::setMultiThreadingEnable(true); });
    const auto best = [&](bool threads) {
        Preference::setMultiThreadingEnable(threads);
        const auto result = world.run([&] { return AIHelper::selectBestTarget(army); });
        EXPECT_TRUE(result.target);
        return result.target ? scores(*result.target) : decltype(scores(*result.target)){};
    };
    const auto alone = best(false);
    for (int search = 0; search < 3; ++search)
        EXPECT_EQ(best(true), alone) << search;  // the first goes alone
}

TEST_F(Campaign, ARiverMakesAWaterBattleOfTheRoadButNotOfTheMarch) {
    using enum AIHelper::TESTCANATTACK_RS;
    world.paint(TERRAIN::HE, {14, 0}, {15, 29});
    begin();
    const DataArmy army = AIHelper::newTestArmy(world.city(2), world.hero(4), WEAPON::QIANG, WEAPON::ZOUKE);
    EXPECT_EQ(AIHelper::testCanAttackV2(army, 1), WATER_BATTLE);
    EXPECT_EQ(AIHelper::testCanAttackV1(army, ARMYDELEGATE::ATTACK_AREA, 1), LAND_BATTLE);
    EXPECT_EQ(AIHelper::testCanAttackV2(army, 2), NONE);
    EXPECT_TRUE(world.hero(4).isFree());
}

// With an enemy at hand, a defence of the home building is fought on water only from a harbour.
TEST_F(Campaign, ADefenceAtHomeIsAWaterBattleExactlyForAHarbour) {
    using enum AIHelper::TESTCANATTACK_RS;
    world.addHarbour(3, {24, 14}, 2);
    world.addHero(5, 3);
    world.addArmy(1, {23, 12}, {1});
    world.addArmy(2, {20, 8}, {2});
    begin();
    const auto defends = [&](int home, int hero) {
        DataArmy army =
            AIHelper::newTestArmy(world.building(home), world.hero(hero), WEAPON::QIANG, WEAPON::ZOUKE);
        return AIHelper::testCanAttackV2(army, world.building(home).sheshi->id);
    };
    EXPECT_EQ(defends(3, 5), WATER_BATTLE);
    EXPECT_EQ(defends(2, 4), LAND_BATTLE);
}

TEST_F(Campaign, AStrongForceMarchesOnAWeakNeighbourAndTakesHisCity) {
    world.editBuilding(1).soldiers(2000);
    world.editBuilding(2).soldiers(60000).food(400000).stock(WEAPON::QIANG, 50000);
    for (int id = 5; id < 10; ++id) world.addHero(id, 2).tong(90).wu(90);
    world.addCity(3, {5, 24}, 1).borders({1});
    world.editBuilding(2).borders({1});
    world.story().cfg.aiattackmonth = 0;
    begin();

    const Log::Capture log;
    for (int turn = 0; turn < 36 && world.city(1).groupid == 1; ++turn) {
        world.run([] { TurnLoop::nextXun(false); });
        Datacenter::curGroup = &world.force(2);
        world.run([&] { AI::doAI(world.force(2)); });
    }
    EXPECT_EQ(world.city(1).groupid, 2);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Campaign, ThreeWhoHateTheStrongestPlayerLeagueAgainstHim) {
    world.editBuilding(1).soldiers(50000);
    world.editBuilding(2).soldiers(20000);
    for (const int id : {3, 4}) {
        world.addForce(id);
        world.addCity(id, {id == 3 ? 24 : 5, 22}, id);
        world.addHero(id + 10, id);
    }
    for (const int id : {2, 3}) world.setRelation(1, id, 0);
    begin();
    const auto confer = [&] { world.run([&] { AI::doWaijiao(world.force(2)); }); };
    confer();
    EXPECT_EQ(world.force(2).allyGroup, nullptr);

    world.relation(1, 4).relation = 0;
    confer();
    ASSERT_NE(world.force(2).allyGroup, nullptr);
    EXPECT_EQ(world.force(2).allyGroup->targetid, 1);
    EXPECT_EQ(world.force(4).allyGroup, world.force(2).allyGroup);
}

class OfficerBalance : public Campaign {
protected:
    OfficerBalance() {
        world.addCity(3, {24, 22}, 2);
        for (int id = 5; id < 9; ++id) world.addHero(id, 3).tong(60 + 4 * id);
        begin();
        world.setting().year += 2;
    }

    void balance() {
        world.run([&] { AI::doHeroEqualize(world.legion(2), AIMap::getAbListFromSb(world.legion(2))); });
    }

    int freeOfficers() { return world.city(2).getFreeHeroCount() + world.city(3).getFreeHeroCount(); }
};

TEST_F(OfficerBalance, TheBestFighterGoesToTheFront) {
    AI::analysisSituation(world.legion(2));
    balance();
    EXPECT_FALSE(world.hero(8).isFree());
    EXPECT_TRUE(world.hero(7).isFree());
    EXPECT_EQ(freeOfficers(), 5);
}

// While no officer is rated, no share can be told and no test holds the move back: one officer still goes.
TEST_F(OfficerBalance, AnOfficerGoesEvenWhileNoneIsRated) {
    plans(2).state = AI_BUILDING_STATE::FIRST_LINE;
    plans(3).state = AI_BUILDING_STATE::THIRD_LINE;
    ASSERT_EQ(freeOfficers(), 6);
    balance();
    EXPECT_EQ(freeOfficers(), 5);
}

// A building that has lost its state keeps asking for what it asked before: here for fighters, which the
// front has to spare, so one goes, and the legion, which had no leader, gets one.
TEST_F(Campaign, ABuildingNotYetAnalysedKeepsItsLastAsks) {
    world.addCity(3, {24, 22}, 2);
    for (int id = 5; id < 9; ++id) world.addHero(id, 2).tong(60 + 4 * id);
    begin();
    world.setting().year += 2;
    AI::analysisSituation(world.legion(2));
    plans(2).state = AI_BUILDING_STATE::FIRST_LINE;
    plans(3).state = AI_BUILDING_STATE::COMMON;
    plans(3).need_war_cost = 9;
    plans(3).need_nz_cost = 1;
    world.legion(2).setLeader(nullptr);
    world.run([&] { AI::doHeroEqualize(world.legion(2), AIMap::getAbListFromSb(world.legion(2))); });

    EXPECT_EQ(plans(3).need_war_cost, 9);
    EXPECT_EQ(plans(3).need_nz_cost, 1);
    EXPECT_EQ(plans(2).need_war_cost, 9);
    EXPECT_NE(world.legion(2).leader, nullptr);
}

// A building's record, as shown when it is clicked, counts no army that has left the map since it was looked
// at.
TEST_F(Campaign, ABuildingsRecordCountsOnlyTheArmiesStillOnTheMap) {
    world.addArmy(1, {20, 8}, {2});
    begin();
    plans(2).enemy_attack_armylist = {&world.army(1)};
    EXPECT_NE(plans(2).ToString().find(",enemylist=1,"), std::string::npos);
    LogicHelper::removeArmy(world.army(1));
    EXPECT_NE(plans(2).ToString().find(",enemylist=0,mysidelist=0,"), std::string::npos)
        << plans(2).ToString();
}

// An army that is removed or falls leaves every army list of every building's record at once.
TEST_F(Campaign, ARemovedArmyLeavesTheBuildingsRecordsAtOnce) {
    world.addArmy(1, {20, 8}, {2});
    world.addArmy(2, {22, 8}, {3});
    world.addCity(3, {24, 22}, 2);
    begin();
    for (const int id : {2, 3}) {
        plans(id).enemy_attack_armylist = {&world.army(1)};
        plans(id).my_defend_armylist = {&world.army(2)};
        plans(id).my_attack_armylist = {&world.army(2)};
    }
    LogicHelper::removeArmy(world.army(1));
    LogicHelper::doArmyDead(world.army(2));

    for (const int id : {2, 3}) {
        EXPECT_THAT(plans(id).enemy_attack_armylist, testing::IsEmpty());
        EXPECT_THAT(plans(id).my_defend_armylist, testing::IsEmpty());
        EXPECT_THAT(plans(id).my_attack_armylist, testing::IsEmpty());
    }
}

// An action reads as its kind, its target, its place (none yet) and its value; a transport's target is the
// legion's order.
TEST_F(Campaign, ABuildingsPlanIsLoggedActionByAction) {
    begin();
    world.legion(2).fangzheng1 = SB_FANGZHEN::CHONGSHIJUNBEI;
    world.legion(2).targetid1 = 2;
    AI::analysisSituation(world.legion(2));
    Dbg::Inst.ai_common_switch = true;
    const Finally quiet([] { Dbg::Inst.ai_common_switch = false; });
    const Log::Capture log;

    const AI::ActionPlan plan = world.run([] { return AI::getBuildingActionOrder(plans(2)); });

    const int value = AI::byState(AI::metric().mubing, plans(2).state);
    EXPECT_TRUE(log.contains(strFormat("AIACTION=WAR_YUNSHU,CHONGSHIJUNBEI,,{0}\n", value))) << value;
    EXPECT_TRUE(log.contains(
        strFormat("AIACTION=RS_DENGYONG,,,{0}\n", AI::byState(AI::metric().dengyong, plans(2).state))));
}

// Whether a find may be taken on is written to the engine's log, whatever the computer's channels.
TEST_F(Campaign, ASearchTellsTheLogHowLikelyItsFindIsToJoin) {
    world.editHero(4).zheng(90).skill(SKILLID::YANLI);
    world.addHero(15, 2).unattached(HEROSTATE::WEIFAXIAN);
    begin();
    const Log::Capture log;

    world.run([&] { AI_NEIZHENG::doSousuo(world.city(2)); });

    ASSERT_NE(world.hero(15).state, HEROSTATE::WEIFAXIAN);
    EXPECT_THAT(log.infos, testing::Contains(testing::StartsWith("dengyong succ rate =")));
}

// Works are sited along the road to the strongest foreign neighbour as the city's own link holds it; the link
// that only mirrors the neighbour's way holds no tiles, and gives no site.
TEST_F(Campaign, WorksAreSitedOnlyAlongARoadThatTheCitysOwnLinkHolds) {
    begin();
    ASSERT_TRUE(AIMap::getABLink(2, 1)->hasAttr(ABLINKATTR::REVERSE));
    const SheshiInfo& tower = *Datacenter::getSheshiInfo(SHESHITYPE::JIANLOU);
    EXPECT_TRUE(AI_JUNSHI::findPositionToBuildArmyBuilding(plans(1), tower));
    EXPECT_FALSE(AI_JUNSHI::findPositionToBuildArmyBuilding(plans(2), tower));
}

TEST_F(Campaign, ANewFacilityIsLoggedByItsName) {
    world.editBuilding(2).gold(5000);
    begin();
    Dbg::Inst.ai_neizheng_switch = true;
    const Finally quiet([] { Dbg::Inst.ai_neizheng_switch = false; });
    const Log::Capture log;

    world.run([&] { AI_NEIZHENG::doCityDev(world.city(2)); });

    const std::string name = Datacenter::getSheshiInfo(SHESHITYPE::SHICHANGL1)->Name();
    EXPECT_TRUE(log.contains(strFormat("City2 dev {0} at ", name))) << name;
}

class Logged {
public:
    Logged() { Dbg::Inst.ai_junshi_switch = Dbg::Inst.ai_army_deletgate_switch = true; }
    Logged(const Logged&) = delete;
    Logged& operator=(const Logged&) = delete;
    ~Logged() { Dbg::Inst.ai_junshi_switch = Dbg::Inst.ai_army_deletgate_switch = false; }

    /// The place of the first line that holds the text, or -1.
    int find(std::string_view text) const {
        const auto found = std::ranges::find_if(
            log.infos, [&](const std::string& line) { return line.find(text) != std::string::npos; });
        return found == log.infos.end() ? -1 : static_cast<int>(found - log.infos.begin());
    }

    const Log::Capture log;
};

// The attack names its target as it is first tested, tells what is on the way, and each army's sending is
// told on the military channel before the delegation channel.
TEST_F(Campaign, AnAttackLogsItsTargetWhatIsOnTheWayAndEachArmySent) {
    world.editBuilding(2).soldiers(30000).food(200000).stock(WEAPON::QIANG, 30000);
    begin();
    const Logged logged;

    world.run([&] { AI_JUNSHI::doAttackV2(plans(2), &world.facility(1)); });

    const std::string target = world.facility(1).DebugName();
    EXPECT_NE(logged.find(strFormat("{0}'s attack {1} test", world.city(2).DebugName(), target)), -1);
    EXPECT_NE(logged.find("already send soldier:0"), -1);
    const auto armies = Datacenter::getArmys();
    ASSERT_FALSE(armies.empty());
    const int sent = logged.find(
        strFormat("send army {0},delegate=ATTACK_AREA,target={1},wp=", armies.front()->DebugName(), target));
    const int delegated =
        logged.find(strFormat("{0} attack {1} delegate=", armies.front()->DebugName(), target));
    EXPECT_NE(sent, -1);
    EXPECT_LT(sent, delegated);
}

// A band's new defenders, with nothing within reach to fight, disband during their first turn where they
// stand. Each has gone all the same and is counted as sent, until they add up to the threat far away.
TEST_F(Campaign, DefendersThatDisbandOnTheirFirstTurnAreCountedAsSent) {
    world.editBuilding(2).soldiers(30000).food(200000).stock(WEAPON::QIANG, 30000);
    world.addArmy(1, {3, 3}, {2});
    begin();
    ASSERT_TRUE(world.force(2).groupfix);
    world.force(2).groupfix->robber = true;
    world.army(1).soldier = 15000;
    plans(2).enemy_attack_armylist = {&world.army(1)};
    const Logged logged;

    world.run([&] { AI_JUNSHI::doAttackV2(plans(2), &world.facility(2)); });

    EXPECT_EQ(Datacenter::getArmys().size(), 1u);  // only the threat
    EXPECT_EQ(
        std::ranges::count_if(logged.log.infos,
                              [](const std::string& line) { return line.find("send army ") != line.npos; }),
        2);
    EXPECT_NE(logged.find("send total soldier 20000 more then need_soldier 15000"), -1);
}

// A builder sent to mend a tower says so on the military channel, in the repair's own form.
TEST_F(Campaign, ABuilderSentToRepairIsLoggedAsARepair) {
    world.editBuilding(2).gold(20000).soldiers(30000).food(100000);
    for (int x = 23; x <= 25; ++x) {
        for (int y = 11; y <= 12; ++y) world.addFacility(SHESHITYPE::SHICHANGL1, {x, y}, 2);
    }
    world.addFacility(SHESHITYPE::JIANLOU, {21, 8}, 2).durability(10);
    begin();
    const Logged logged;

    world.run([] { AI_JUNSHI::checkAndBuildArmyBuilding(plans(2)); });

    const auto builders = Datacenter::getArmys();
    ASSERT_EQ(builders.size(), 1u);
    EXPECT_NE(logged.find(strFormat("send army {0} ,delegate=BUILD(repair),sheshi={1}",
                                    builders.front()->DebugName(), world.facilityAt({21, 8}).DebugName())),
              -1);
}

// A transport says what it tests, why it stays, and what it carries.
TEST_F(Campaign, ATransportLogsWhatItTriesWhyItStaysAndWhatItCarries) {
    DataCity& city = beginToSupplyCity3();
    city.soldier = 3000;
    const auto trans = [&](int food) {
        city.food = food;
        const Logged logged;
        world.run([] { AI_JUNSHI::doTrans(plans(2)); });
        return logged.log.infos;
    };
    const auto has = [](const std::vector<std::string>& lines, std::string_view text) {
        return std::ranges::any_of(lines,
                                   [&](const std::string& line) { return line.find(text) != line.npos; });
    };

    const std::string names =
        strFormat("{0} {{0}} trans to {1}", city.DebugName(), world.city(3).DebugName());
    const std::vector<std::string> hungry = trans(0);
    EXPECT_TRUE(has(hungry, strFormat(names, "test")));
    EXPECT_TRUE(has(hungry, strFormat(names, "canceled") + " caused not enough food,need="));
    EXPECT_TRUE(has(hungry, ",act=0"));

    const std::vector<std::string> sent = trans(5000);
    ASSERT_FALSE(Datacenter::getArmys().empty());
    EXPECT_TRUE(
        has(sent, strFormat("send transarmy {0},delegate=MOVE,to {1} with g=0,food=",
                            Datacenter::getArmys().front()->DebugName(), world.facility(3).DebugName())));
}

// A legion whose order is no longer to supply a city still names the city it tests, and moves nothing.
TEST_F(Campaign, ATransportUnderAnotherOrderIsTestedAndCanceledForWantOfLoad) {
    DataCity& city = beginToSupplyCity3();
    city.soldier = 30000;
    city.food = 100000;
    world.legion(2).fangzheng1 = SB_FANGZHEN::ZHUANSHOUFANGWEI;
    const Logged logged;

    world.run([] { AI_JUNSHI::doTrans(plans(2)); });

    EXPECT_THAT(Datacenter::getArmys(), testing::IsEmpty());
    const std::string names =
        strFormat("{0} {{0}} trans to {1}", city.DebugName(), world.city(3).DebugName());
    const int tested = logged.find(strFormat(names, "test"));
    EXPECT_NE(tested, -1);
    EXPECT_GT(logged.find(strFormat(names, "canceled") + " caused 0 res"), tested);
}

// Stores travel with an escort of a thousand, whom the city must have: it cannot send soldiers it lacks.
TEST_F(Campaign, AStoresTransportLeavesOnlyWithAFullEscort) {
    DataCity& city = beginToSupplyCity3();
    world.legion(2).fangzheng1 = SB_FANGZHEN::CHONGSHINEIZHENG;
    city.gold = city.MaxGold() / 2;
    city.food = 5000;
    const auto sendsWith = [&](int soldiers) {
        city.soldier = soldiers;
        world.run([] { AI_JUNSHI::doTrans(plans(2)); });
        return !Datacenter::getArmys().empty();
    };
    ASSERT_FALSE(sendsWith(999));
    ASSERT_TRUE(sendsWith(1000));
    EXPECT_EQ(Datacenter::getArmys().front()->soldier, 1000);
    EXPECT_EQ(city.soldier, 0);
}

// A city that is told to supply itself sends a transport, which finds itself where it is bound and is taken
// back in at once, with all it carried.
TEST_F(Campaign, ACityToldToSupplyItselfSendsATransportThatComesStraightBackIn) {
    world.editBuilding(2).soldiers(3000);
    begin();
    world.legion(2).fangzheng1 = SB_FANGZHEN::CHONGSHINEIZHENG;
    world.legion(2).targetid1 = 2;
    DataCity& city = world.city(2);
    city.gold = city.MaxGold() / 2;
    city.food = 5000;
    const auto stores = [&] {
        return std::tuple(city.soldier, city.food, city.gold, world.hero(4).isCurInArmy());
    };
    const auto before = stores();
    const Logged logged;

    world.run([] { AI_JUNSHI::doTrans(plans(2)); });

    EXPECT_THAT(Datacenter::getArmys(), testing::IsEmpty());
    EXPECT_EQ(stores(), before);
    EXPECT_NE(logged.find(strFormat(",delegate=MOVE,to {0} with g=", city.sheshi->DebugName())), -1);
    EXPECT_THAT(logged.log.warnings,
                testing::Contains(testing::StartsWith(strFormat(
                    "try trans from {0} to {0} xun=2 trans_food=0 needfood = ", city.DebugName()))));
    EXPECT_THAT(logged.log.warnings,
                testing::Contains(testing::AllOf(testing::StartsWith("something wrong "),
                                                 testing::EndsWith(" cant move from " + city.DebugName()))));
}

// A band's sending is told on the military channel in its own short form.
TEST_F(Campaign, ABandSentOutIsLoggedByItsTargetCity) {
    world.addForce(3).inactive().bandits();
    world.addFacility(SHESHITYPE::GENJUDI_ZEI, {8, 12}, 3);
    world.addHero(5, 1000);
    begin();
    const Logged logged;

    world.run([&] { AI::doAI(world.force(3)); });

    const auto bands = Datacenter::getArmys([](const DataArmy& army) { return army.groupid == 3; });
    ASSERT_EQ(bands.size(), 1u);
    const std::string line = strFormat("send army {0},delegate=ATTACK_AREA,target={1}",
                                       bands.front()->DebugName(), world.facility(1).DebugName());
    const int at = logged.find(line);
    ASSERT_NE(at, -1);
    EXPECT_EQ(logged.log.infos.at(static_cast<std::size_t>(at)).find(",wp="), std::string::npos);
}

// A band whose target city has been left empty sets out to move in, like any army, even while the way in is
// barred; it does not disband.
TEST_F(Campaign, ABandBoundForAnEmptyCityMovesIntoIt) {
    world.addForce(3).inactive().bandits();
    world.addFacility(SHESHITYPE::GENJUDI_ZEI, {8, 12}, 3);
    world.addHero(5, 1000);
    world.addArmy(1, {5, 8}, {1});
    world.addArmy(2, {8, 8}, {5}).with(ordered(ARMYDELEGATE::ATTACK_AREA, 1));
    begin();
    for (DataBuilding* owned : {&static_cast<DataBuilding&>(world.city(1)), world.facility(1).building}) {
        owned->groupid = GROUP::ID_INVALID;
        owned->group = nullptr;
    }
    world.facility(1).groupid = GROUP::ID_INVALID;
    world.facility(1).group = nullptr;
    DataArmy& band = world.army(2);
    ASSERT_TRUE(band.isRobber());

    world.run([&] { AIHelper::armyDelegate(band); });

    ASSERT_EQ(Datacenter::getArmy(2), &band);
    EXPECT_EQ(band.delegateType, ARMYDELEGATE::MOVE);
    EXPECT_EQ(band.dxy, (GridXY{5, 8}));
}

// A builder goes to the nearest tile beside the tower where it may stand, its own city's seat among them, and
// one whose tower needs nothing marches home without counting as having acted.
TEST_F(Campaign, ABuilderStandsWhereverItMayAndGoesHomeWhenThereIsNothingToMend) {
    world.addFacility(SHESHITYPE::JIANLOU, {22, 8}, 2).durability(10);
    world.addFacility(SHESHITYPE::JIANLOU, {10, 20}, 2);
    world.addArmy(1, {26, 8}, {3});
    world.addArmy(2, {14, 4}, {4});
    begin();
    DataArmy& builder = world.army(1);
    builder.delegateType = ARMYDELEGATE::BUILD;
    builder.targetid = world.facilityAt({22, 8}).id;
    DataArmy& idle = world.army(2);
    idle.delegateType = ARMYDELEGATE::BUILD;
    idle.targetid = world.facilityAt({10, 20}).id;

    world.run([&] {
        AIHelper::armyDelegate(builder);
        AIHelper::armyDelegate(idle);
    });

    EXPECT_EQ(builder.cxy, (GridXY{23, 8}));
    EXPECT_TRUE(builder.acted);
    ASSERT_EQ(Datacenter::getArmy(2), &idle);
    EXPECT_NE(idle.cxy, (GridXY{14, 4})) << idle.DebugInfo();
    EXPECT_EQ(idle.delegateType, ARMYDELEGATE::MOVE);
    EXPECT_FALSE(idle.acted);
}

TEST_F(Campaign, TheAidToACityUnderAttackIsLoggedWithItsSoldiers) {
    world.addFacility(static_cast<int>(SHESHITYPE::BINGSHEL1), {24, 11}, 2);
    world.addArmy(1, {20, 8}, {2});
    begin();
    world.setting().year += 2;
    plans(2).state = AI_BUILDING_STATE::FIRST_LINE;
    plans(2).enemy_attack_armylist = {&world.army(1)};
    const int soldiers = world.city(2).soldier;
    Dbg::Inst.ai_common_switch = true;
    const Finally quiet([] { Dbg::Inst.ai_common_switch = false; });
    const Log::Capture log;
    AI::hack_resource(world.legion(2));

    const int added = world.city(2).soldier - soldiers;
    EXPECT_GT(added, 0);
    EXPECT_TRUE(log.contains(strFormat("add resource gold:0,food:0,soldier:{0},", added))) << added;
}

}  // namespace
