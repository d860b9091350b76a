/*
 * Plays the orders a player gives an army, from the tap on a tile through the menu to the deed,
 * and checks what is left on the map. A test lays out the world, starts it, and then calls order
 * with the army's number, the tiles to tap and the menu entries to press, both used up in turn.
 * Further questions draw on the answers queued in ports, and one without an answer counts as
 * backing out. Results are read from the world and from the transcript, which records what the
 * player was shown. Scripts, adverts and questions are replaced by plugging in a local port for
 * the length of a test.
 */
#include "base/random.h"
#include "base/translate.h"
#include "commands/army/menu.h"
#include "commands/mysteries.h"
#include "commands_fixture.h"
#include "ports/adverts.h"
#include "ports/questions.h"
#include "rules/effects/army_death.h"
#include "rules/field/armies.h"

using namespace CONST;
using namespace press;
using ArmyCmd::getArmyMenu;

namespace {

constexpr GridXY kStart{12, 8};
// Next to kEnemy, as a spearman must be to strike it; from {13, 8} he finds no target.
constexpr GridXY kBesideEnemy{14, 8};
constexpr GridXY kEnemy{15, 8};

class ArmyOrders : public Commands {
protected:
    // Armies are numbered by the first argument and not by order of creation, so the enemy is army
    // 2 though he is placed before the player's army 1.
    ArmyOrders() { world.addArmy(2, kEnemy, {4}); }

    // Officer 2 leads the army, which events and homecomings below refer to. The sketch is
    // returned so that a test can change the army further before the world starts.
    ArmySketch addOwnArmy(GridXY xy = kStart) {
        return world.addArmy(1, xy, {2}).weapon(WEAPON::QIANG).gold(1000);
    }
};

// Once a command is chosen, the player has the army in hand: backing out of it keeps him in command.
TEST_F(ArmyOrders, BackingOutAtAnyDepthPutsTheArmyBackAndAChosenCommandTakesItInHand) {
    constexpr GridXY kRiver{12, 10};
    world.paint(TERRAIN::HE, kRiver);
    // A standing order and a facing that differ from what a fresh command would leave, so that a
    // loss of either shows in the comparison.
    addOwnArmy().with([](DataArmy& army) {
        army.dir = MAP_DIR::LEFT_UP;
        army.delegateType = ARMYDELEGATE::ATTACK_ARMY;
        army.targetid = 2;
    });
    world.start();
    const std::string before = saved();

    // Each row runs out of answers at a deeper or different question: the menu, the choice of a
    // target, the list of challengers, the choice of a building, the far order. lastShown proves
    // that the order really got that far; an empty tap is an explicit step back.
    const struct {
        const char* lastShown;
        std::vector<std::optional<GridXY>> taps;
        std::vector<Press> entries;
    } cases[] = {
        {"pickFromMenu", {kRiver}, {}},
        {"setMapDark", {kBesideEnemy, std::nullopt}, {kAttack}},
        {"pickFromList", {kBesideEnemy, kEnemy}, {kDuel}},
        {"dialog", {kStart, GridXY{12, 7}}, {kBuild}},
        {"confirm", {GridXY{12, 25}}, {}},
    };
    // The rows share one world, so each starts from what the one before left behind. That is why
    // the standing order is put back by hand at the end of a pass.
    for (const auto& [lastShown, taps, entries] : cases) {
        SCOPED_TRACE(lastShown);
        ports::transcript().clear();
        EXPECT_FALSE(order(1, taps, entries));
        EXPECT_GT(ports::transcript().count(lastShown), 0);
        DataArmy& army = world.army(1);
        const bool commanded = !entries.empty();
        EXPECT_EQ(army.delegateType, commanded ? ARMYDELEGATE::MANUAL : ARMYDELEGATE::ATTACK_ARMY);
        EXPECT_EQ(army.targetid, commanded ? 0 : 2);
        army.delegateType = ARMYDELEGATE::ATTACK_ARMY;  // all else is as it was
        army.targetid = 2;
        EXPECT_EQ(saved(), before);
        // An army carries one weapon on land and another afloat, so the tap on the river changes
        // it; stepping back must bring the spear again.
        EXPECT_EQ(world.army(1).weapon, WEAPON::QIANG);
        EXPECT_EQ(world.tile(kStart).armyid, 1);
        EXPECT_EQ(world.tile(kBesideEnemy).armyid + world.tile(kRiver).armyid, 0);
    }
}

TEST_F(ArmyOrders, MarchesAndAttacks) {
    addOwnArmy().with([](DataArmy& army) { army.delegateType = ARMYDELEGATE::DEFEND_AREA; });
    world.start();

    // The first tap is where the army goes, the second whom it strikes.
    EXPECT_TRUE(order(1, {kBesideEnemy, kEnemy}, {kAttack}));
    EXPECT_EQ(world.army(1).cxy, kBesideEnemy);
    EXPECT_TRUE(world.army(1).acted);
    EXPECT_EQ(world.army(1).delegateType, ARMYDELEGATE::MANUAL);
    EXPECT_LT(world.army(2).soldier, 5000);
}

TEST_F(ArmyOrders, AJointAttackAndATacticStrikeThroughTheMenu) {
    world.editHero(2).aptitude(WEAPONTYPE::QIANG, WEAPONCAP::B);
    addOwnArmy(kBesideEnemy);
    world.addArmy(3, {15, 7}, {5}).weapon(WEAPON::QIANG);
    world.start();
    const Press joint{ArmyCmd::QIGONG};
    const Press firstTactic{ArmyCmd::ZHANFA, 0};
    DataArmy& enemy = world.army(2);

    // Tapping its own tile lets the army act without marching. Army 3 stands at {15, 7}, next to
    // the enemy, and spends its turn as the partner.
    EXPECT_TRUE(order(1, {kBesideEnemy, kEnemy}, {joint}));
    EXPECT_LT(enemy.soldier, 5000);
    EXPECT_TRUE(world.army(3).acted);

    // Counted anew, because the joint attack has already cost the enemy soldiers and a comparison
    // with 5000 would prove nothing about the tactic.
    const int soldiers = enemy.soldier;
    world.army(1).acted = false;
    EXPECT_TRUE(order(1, {kBesideEnemy, kEnemy}, {firstTactic}));
    EXPECT_LT(enemy.soldier, soldiers);
}

TEST_F(ArmyOrders, TheMenuFollowsWeaponMoveAndScenario) {
    addOwnArmy(kBesideEnemy).weapon(WEAPON::JINGLAN);
    world.story().cfg.allowcmdpk = false;
    world.start();

    const Menu menu = getArmyMenu(world.army(1), true);
    EXPECT_FALSE(at(menu, kAttack).active);
    // Building the menu also stores the targets it finds in the army's pre_ lists, so a call to
    // getArmyMenu is not a mere query.
    EXPECT_THAT(world.army(1).pre_gongji, IsEmpty());
    EXPECT_TRUE(menu[ArmyCmd::ZHANFA].interactable);
    EXPECT_FALSE(at(menu, kDuel).active);
    // The army stays on its tile in both calls; the flag alone decides whether it may withdraw.
    EXPECT_FALSE(at(menu, kWithdraw).interactable);
    EXPECT_TRUE(at(getArmyMenu(world.army(1), false), kWithdraw).interactable);
}

// The player is told why: each greyed entry carries its reason, and a pressable one none.
TEST_F(ArmyOrders, AGreyedOrderSaysWhyItCannotBeGiven) {
    addOwnArmy(GridXY{13, 8}).morale(5);  // two tiles from the enemy: beyond a spearman's reach
    world.start();
    // Only these two keys get a text; the other reasons come back as their bare keys, which the
    // checks below rely on.
    Translate::setTable(R"({"WHYNOT.MORALE":{"zh":"{0} > {1}"},"WHYNOT.MORALE_ALL":{"zh":"all > {0}"}})");

    const Menu menu = getArmyMenu(world.army(1), true);
    EXPECT_EQ(at(menu, kStandBy).whyNot, "");
    EXPECT_EQ(at(menu, kAttack).whyNot, "WHYNOT.GONGJI");
    EXPECT_EQ(at(menu, kDuel).whyNot, "WHYNOT.DANTIAO");
    EXPECT_EQ(at(menu, kWithdraw).whyNot, "WHYNOT.TUIQUE");
    // Fire costs 10 and the army has 5, so the entry names both numbers. The group as a whole has
    // no single cost and names only the morale at hand.
    EXPECT_EQ(at(menu, Press{ArmyCmd::JILUE, 0}).whyNot, "10 > 5");
    EXPECT_EQ(menu[ArmyCmd::JILUE].whyNot, "all > 5");
    EXPECT_EQ(at(getArmyMenu(world.army(1), false), kWithdraw).whyNot, "");
}

// The list of challengers opens as every list of officers does, on its first tab.
TEST_F(ArmyOrders, TheDuelsChallengerIsPickedFromTheFirstTab) {
    struct : ports::QuestionsPort {
        bool confirm(const std::string&) override { return false; }
        int choose(std::span<const std::string>) override { return 0; }
        ports::ListAnswer pickFromList(const ports::ListQuestion& question) override {
            tab = question.default_tab_idx;
            // No choice is a step back, so the order ends without a duel.
            return std::nullopt;
        }
        ZHANFU_RS captiveFate(const ProcZhanfuParam&) override { return ZHANFU_RS::RELEASE; }
        // A value that is no first tab, so that the check fails also when the list was never
        // opened.
        int tab = -2;
    } questions;
    // Declared after the port it plugs in, and so destroyed before it: the plug never outlives the
    // object it refers to.
    const ports::Plug<ports::QuestionsPort> plug{questions};
    addOwnArmy(kBesideEnemy);
    world.start();

    EXPECT_FALSE(order(1, {kBesideEnemy, kEnemy}, {kDuel}));
    EXPECT_EQ(questions.tab, 0);
}

// The entries go with the officer who knows the magic; the targets found while he was there stay as they
// were.
TEST_F(ArmyOrders, MagicLeavesWithItsMaster) {
    world.editHero(5).skill(SKILLID::GUIMEN);
    world.addArmy(1, kBesideEnemy, {2, 5});
    world.start();
    DataArmy& army = world.army(1);
    const Press sorcery{ArmyCmd::JILUE, 7};
    const Press thunder{ArmyCmd::JILUE, 8};

    EXPECT_TRUE(at(getArmyMenu(army, false), sorcery).active);
    // Filled by the menu call above. After the officer leaves, a list that still holds a target
    // does not mean the magic may be used; the entry's active flag tells that.
    EXPECT_EQ(army.pre_yaoshu.size(), 1u);
    EXPECT_EQ(army.pre_luolei.size(), 1u);

    army.removeHero(world.hero(5));
    const Menu menu = getArmyMenu(army, false);
    EXPECT_FALSE(at(menu, sorcery).active);
    EXPECT_FALSE(at(menu, thunder).active);
    EXPECT_EQ(army.pre_yaoshu.size(), 1u);
    EXPECT_EQ(army.pre_luolei.size(), 1u);
}

TEST_F(ArmyOrders, OnlyThePlayersStratagemsNameTheirCost) {
    addOwnArmy(kBesideEnemy);
    world.start();
    Translate::setTable(R"({"JILUE.HUOJI":{"zh":"火计{0}"}})");
    const Press fire{ArmyCmd::JILUE, 0};
    // The placeholder is filled with the cost for the player's army and left as it stands for the
    // enemy's.
    EXPECT_EQ(at(getArmyMenu(world.army(1), false), fire).name, "火计10");
    EXPECT_EQ(at(getArmyMenu(world.army(2), false), fire).name, "火计{0}");
}

TEST_F(ArmyOrders, EachStratagemPaysItsOwnMorale) {
    addOwnArmy(kBesideEnemy);
    world.start();
    Rng::rules().forceAll(1);  // none succeeds

    for (const auto& [position, cost] : {std::pair{0, 10}, {2, 15}, {3, 15}}) {
        // Refilled on each pass so that the costs do not add up. A stratagem that fails is paid
        // for all the same: 100 becomes 90, then 85, then 85.
        world.army(1).qili = 100;
        EXPECT_TRUE(order(1, {kBesideEnemy, kEnemy}, {{ArmyCmd::JILUE, position}}));
        EXPECT_EQ(world.army(1).qili, 100 - cost);
    }
}

// The stage gives each of the nine entries a target at once: a wood under the army, a fire beside
// it, a confused friend, an officer with the magic, and a second enemy at {16, 8} next to the
// first.
TEST_F(ArmyOrders, EachStratagemIsReachedFromItsPlaceInTheMenu) {
    constexpr GridXY kFire{13, 8};
    constexpr GridXY kFriend{14, 7};
    world.paint(TERRAIN::SEN, kBesideEnemy);
    world.editHero(5).skill(SKILLID::GUIMEN);
    world.addArmy(1, kBesideEnemy, {2, 5});
    world.addHero(6, 1);
    world.addArmy(3, kFriend, {6}).state(ARMYSTATE::CONFUSE, 2);
    world.addArmy(4, {16, 8}, {3});
    world.start();
    world.tile(kFire).fired = 2;
    Rng::rules().forceAll(1);  // none succeeds

    // Indexed by the place in the menu. The second entry aims at the burning tile and the fifth at
    // the friend; the others aim at the enemy.
    const std::pair<GridXY, int> targetAndCost[] = {
        {kEnemy, 10}, {kFire, 10},  {kEnemy, 15}, {kEnemy, 15}, {kFriend, 10},
        {kEnemy, 10}, {kEnemy, 20}, {kEnemy, 50}, {kEnemy, 50},
    };
    for (int position = 0; position < 9; ++position) {
        SCOPED_TRACE(position);
        DataArmy& army = world.army(1);
        army.qili = 100;
        // Cleared so that the check after the order proves that this stratagem used up the turn,
        // not the one before.
        army.acted = false;
        const auto [target, cost] = targetAndCost[position];
        EXPECT_TRUE(order(1, {kBesideEnemy, target}, {{ArmyCmd::JILUE, position}}));
        EXPECT_TRUE(army.acted);
        EXPECT_EQ(army.qili, 100 - cost);
    }
}

TEST_F(ArmyOrders, ARefusedDuelShiftsMoraleWithinItsBounds) {
    struct : ports::ScriptPort {
        void Handle_OnArmyAction(int, const ports::ArmyAction& action) override { heard = action; }
        ports::ArmyAction heard;
    } script;
    const ports::Plug<ports::ScriptPort> plug{script};
    world.editHero(2).wu(100);
    world.editHero(4).wu(5);
    // So close to the upper bound, as the enemy's 3 is to the lower, that the shift would overrun
    // both: the challenger ends at 100 and the refuser at 0.
    addOwnArmy(kBesideEnemy).morale(96);
    world.start();
    world.army(2).qili = 3;
    Rng::rules().forceAll(1);
    // Picks the first officer in the list as the challenger; without this answer the duel would be
    // called off.
    ports::answers().pickFromList = {std::vector{0}};

    EXPECT_TRUE(order(1, {kBesideEnemy, kEnemy}, {kDuel}));
    EXPECT_THAT(shown("talk"), ElementsAre("PK.REQUEST", "PK.DENY"));
    EXPECT_EQ(world.army(1).qili, 100);
    EXPECT_EQ(world.army(2).qili, 0);
    EXPECT_EQ(std::get<ports::DuelAction>(script.heard).destarmyid, 2);
    // Zero tells the script that nobody took up the challenge. std::get throws if the last action
    // heard was not a duel.
    EXPECT_EQ(std::get<ports::DuelAction>(script.heard).destheroid, 0);
}

TEST_F(ArmyOrders, AnAcceptedDuelIsFoughtAndTheScriptHearsWhoTookItUp) {
    struct : ports::ScriptPort {
        void Handle_OnArmyAction(int, const ports::ArmyAction& action) override { heard = action; }
        ports::ArmyAction heard;
    } script;
    const ports::Plug<ports::ScriptPort> plug{script};
    world.editHero(2).wu(5);
    world.editHero(4).wu(100);
    addOwnArmy(kBesideEnemy);
    world.start();
    ports::answers().pickFromList = {std::vector{0}};

    EXPECT_TRUE(order(1, {kBesideEnemy, kEnemy}, {kDuel}));
    // The fight may add lines of its own, so only the request and the acceptance are asked for.
    EXPECT_THAT(shown("talk"), testing::IsSupersetOf({"PK.REQUEST", "PK.ACCEPT"}));
    EXPECT_TRUE(world.army(1).acted);
    EXPECT_EQ(std::get<ports::DuelAction>(script.heard).destarmyid, 2);
    EXPECT_EQ(std::get<ports::DuelAction>(script.heard).destheroid, 4);
}

TEST_F(ArmyOrders, AnArmyBuildsWhereItStandsAndGoesOnRepairing) {
    constexpr GridXY kSite{12, 7};
    addOwnArmy();
    world.start();
    DataArmy& army = world.army(1);
    const Press repair{ArmyCmd::XIUBU};

    // Answers the choice of a building. The repair further down needs no such answer, since the
    // facility already stands.
    ports::commandAnswers().dialog = {SHESHITYPE::ZHEN};
    EXPECT_TRUE(order(1, {kStart, kSite}, {kBuild}));
    const DataSheshi& works = world.facilityAt(kSite);
    EXPECT_EQ(works.type, SHESHITYPE::ZHEN);
    // Half of the 1000 the army set out with.
    EXPECT_EQ(army.gold, 500);
    const int begun = works.hp;
    EXPECT_GT(begun, 0);

    // Gives the army another turn, so that the growth of hp from begun comes from the repair
    // order.
    army.acted = false;
    EXPECT_TRUE(order(1, {kStart, kSite}, {repair}));
    EXPECT_GT(works.hp, begun);
}

TEST_F(ArmyOrders, StandingByFiresTheEventsOfThePlaceAndTellsTheScript) {
    struct : ports::ScriptPort {
        void Handle_OnArmyAction(int armyid, const ports::ArmyAction& action) override {
            if (std::holds_alternative<ports::StandbyAction>(action)) standing.push_back(armyid);
        }
        std::vector<int> standing;
    } script;
    const ports::Plug<ports::ScriptPort> plug{script};
    addOwnArmy();
    // In the triggers the first number is the officer and the rest the place: 2 leads this army,
    // and 12,8 is kStart. The third event names area 1, and the fourth the same area but officer
    // 3, so it stays silent.
    addEvent(1, "t_enter_xy.2.12,8", "on the tile");
    addEvent(2, "t_enter_xy.2.13,8", "beside it");
    addEvent(3, "t_enter_area.2.1", "in the area");
    addEvent(4, "t_enter_area.3.1", "someone else");
    world.start();

    EXPECT_TRUE(order(1, {kStart}, {kStandBy}));
    EXPECT_TRUE(world.army(1).acted);
    EXPECT_THAT(shown("talk"), ElementsAre("on the tile", "in the area"));
    EXPECT_THAT(script.standing, ElementsAre(1));
}

TEST_F(ArmyOrders, AFarTapAsksWhatItsTileCallsFor) {
    addOwnArmy({12, 25});
    world.addArmy(3, {20, 15}, {5});
    world.addFacility(SHESHITYPE::JIANLOU, {10, 3}, 1);
    world.paint(TERRAIN::YA, {20, 3});
    world.start();

    // None of the four questions is answered, so each is refused and the order goes on to the next
    // tap. The enemy's army and {24, 8} are offered for attack, {5, 8} and {15, 2} for a march.
    EXPECT_FALSE(order(1, {kEnemy, GridXY{24, 8}, GridXY{5, 8}, GridXY{15, 2}}));
    EXPECT_THAT(shown("confirm"), ElementsAre("CFM.SURE_TO_ATTACK_TARGET", "CFM.SURE_TO_ATTACK_TARGET",
                                              "CFM.SURE_TO_MOVE_TO_POS", "CFM.SURE_TO_MOVE_TO_POS"));
    // A tile with a friendly army, one with an own facility and a cliff are turned down outright,
    // with no question asked.
    EXPECT_FALSE(order(1, {GridXY{20, 15}, GridXY{10, 3}, GridXY{20, 3}}));
    EXPECT_THAT(shown("talk"), testing::AllOf(testing::SizeIs(3), testing::Each("TALK.DELE_CANT_MOVE_TO")));
}

TEST_F(ArmyOrders, AnAcceptedFarOrderSetsOutAtOnceAndStands) {
    constexpr GridXY kFrom{8, 28};
    constexpr GridXY kFarAway{8, 1};
    addOwnArmy(kFrom);
    world.start();
    ports::answers().confirm = {true};

    EXPECT_TRUE(order(1, {kFarAway}));
    // One turn does not cover the way from row 28 to row 1, so only the direction is checked; the
    // goal stays in dxy with the standing order to march there.
    EXPECT_LT(world.army(1).cxy.y, kFrom.y);
    EXPECT_EQ(world.army(1).delegateType, ARMYDELEGATE::MOVE);
    EXPECT_EQ(world.army(1).dxy, kFarAway);
}

TEST_F(ArmyOrders, AWithdrawalEndsInsideTheHomeCity) {
    constexpr GridXY kNearHome{8, 8};
    addOwnArmy(kNearHome);
    world.start();
    // Summed up beforehand, because the army is gone once it has entered the city.
    const int garrison = world.city(1).soldier + world.army(1).soldier;

    EXPECT_TRUE(order(1, {kNearHome}, {kWithdraw}));
    EXPECT_EQ(world.city(1).soldier, garrison);
    EXPECT_TRUE(world.hero(2).isCurInSourceSheshi());
    EXPECT_EQ(world.tile(kNearHome).armyid, 0);
}

TEST_F(ArmyOrders, ATransportUnloadsAndItsEscortGoesHome) {
    world.addCity(3, {5, 22}, 1);
    world.addArmy(1, {5, 19}, {2}).transport().gold(700);
    world.start();
    ports::answers().confirm = {true};
    // Two answers to one question asked twice: 2 opens the details and returns to the choice, 1
    // then unloads.
    ports::answers().choose = {2, 1};  // a look at the details first

    EXPECT_TRUE(order(1, {GridXY{5, 21}}));
    EXPECT_THAT(shown("pickFromList"), ElementsAre("TITLE.SELECT_ARMY_DETAIL"));
    // The city's 5000 and the 700 from the transport.
    EXPECT_EQ(world.city(3).gold, 5700);
    EXPECT_EQ(world.hero(2).sheshiid, 1);
    // He belongs to city 1 again but is still on his way, which the task stands for.
    EXPECT_NE(world.hero(2).task, nullptr);
}

TEST_F(ArmyOrders, EntriesThatAScriptLeftHollowDoNothing) {
    addOwnArmy();
    world.start();
    MenuScript script;
    script.edit = [](Menu& menu) {
        menu[ArmyCmd::DAIMING].cb = nullptr;
        menu[ArmyCmd::GONGJI].interactable = true;  // with nobody in reach
    };
    const std::string before = saved();

    // Each press does nothing and leads back to the choice of a tile, so two taps bring up the
    // menu twice before the order is given up.
    EXPECT_FALSE(order(1, {kStart, kStart}, {kStandBy, kAttack}));
    EXPECT_EQ(ports::transcript().count("pickFromMenu"), 2);
    EXPECT_EQ(saved(), before);
}

TEST_F(ArmyOrders, TheOrderEndsWhenAScriptRemovesTheArmy) {
    addOwnArmy();
    world.start();
    MenuScript script;
    // The army is removed while it stands on the tapped tile, not on the one it came from, and
    // both must end up empty. The entry returns false, yet the order counts as done.
    script.addEntry([&] {
        LogicHelper::removeArmy(world.army(1));
        return false;
    });

    EXPECT_TRUE(order(1, {kBesideEnemy, kStart}, {{9}}));
    // The second tap is left unused: with the army gone, no tile may be asked for again.
    EXPECT_EQ(ports::transcript().count("pickTile"), 1);
    EXPECT_EQ(world.tile(kStart).armyid + world.tile(kBesideEnemy).armyid, 0);
}

TEST_F(ArmyOrders, ARewardPointLastsWhileAnArmyStaysInItsArea) {
    addOwnArmy();
    world.start();
    // Needs a marker to have been shown already, since back() on an empty list is undefined.
    const auto lastMarkedArea = [&] {
        return world.tile(ports::transcript().all("showMystery").back().xy).cityid;
    };

    MysteryManager::updateMysteryInMap();
    EXPECT_EQ(lastMarkedArea(), 1);
    LogicHelper::setArmyPos(world.army(1), {20, 8});  // nearer city 2
    // The march alone removes nothing; the next update does, and marks a point in the new area.
    EXPECT_EQ(ports::transcript().count("delMystery"), 0);

    MysteryManager::updateMysteryInMap();
    EXPECT_EQ(ports::transcript().count("delMystery"), 1);
    EXPECT_EQ(lastMarkedArea(), 2);
}

TEST_F(ArmyOrders, ARewardPointPaysOnceAndOnlyForAWatchedAdvert) {
    struct : ports::AdvertsPort {
        bool isRvReady() const override { return true; }
        // The first advert is broken off and every later one is watched to its end.
        ADSHOW_RS ShowRV() override { return std::exchange(result, ADSHOW_RS::COMPLETED); }
        ADSHOW_RS result = ADSHOW_RS::CANCELED;
    } adverts;
    addOwnArmy().food(1000);
    world.addArmy(3, {12, 12}, {5});
    world.start();
    DataArmy& army = world.army(1);
    const auto foodAfterStandingBy = [&] {
        // Queued for every visit, since an answer is used up by the question it meets.
        ports::answers().choose = {2};
        order(1, {army.cxy}, {kStandBy});
        return army.food;
    };

    MysteryManager::updateMysteryInMap();
    const auto markers = ports::transcript().all("showMystery");
    // An assertion that ends the test, because markers[0] is read next.
    ASSERT_EQ(markers.size(), 1u);  // two armies in one area
    LogicHelper::setArmyPos(army, markers[0].xy);
    EXPECT_EQ(foodAfterStandingBy(), 1000);  // no advert is ready

    const ports::Plug<ports::AdvertsPort> plug{adverts};
    MysteryManager::updateMysteryInMap();
    EXPECT_EQ(foodAfterStandingBy(), 1000);  // broken off
    // The broken-off advert did not use up the point, so this visit pays 10000. The next advert
    // would be watched too, so the unchanged food after it shows that the point is spent.
    EXPECT_EQ(foodAfterStandingBy(), 11000);
    EXPECT_EQ(foodAfterStandingBy(), 11000);
}

}  // namespace
