// Normal attacks, joint attacks and sieges. A script fixes the damage, so that the numbers can be followed.
#include <climits>

#include "combat/attack/critical.h"
#include "combat/attack/joint_attack.h"
#include "combat/attack/reach.h"
#include "combat/battlefield.h"
#include "combat/facilities/facility_fire.h"
#include "combat/facilities/field_works.h"
#include "combat/stratagems/stratagems.h"
#include "combat/targets/attack_targets.h"
#include "ports/effects.h"
#include "ports/plug.h"
#include "ports/script.h"
#include "rules/effects/army_death.h"
#include "rules/formulas/battle_damage.h"

namespace {

using namespace BattleHelper;
using namespace CONST;
using namespace testing;

// Takes the place of the damage formulas, so each blow costs a known number. An army costs another
// army 400 soldiers unless a test changes that, and a facility costs an army 100.
struct FixedDamage : ports::ScriptPort {
    int damage = 400;
    // Runs before the damage is handed back, which lets a test change the battlefield in the
    // middle of a blow.
    std::function<void()> onStrike = [] {};
    std::vector<ports::AttackAction> reports;

    std::optional<int> Handle_CalcAttackArmyArmy(int, int, ZHANFAID, bool) override {
        onStrike();
        return damage;
    }
    std::optional<int> Handle_CalcAttackFacilityArmy(int, int) override { return 100; }
    std::optional<ports::FacilityDamage> Handle_CalcAttackArmyFacility(int, int, ZHANFAID, bool) override {
        // The first number is taken from the garrison, the second from the hit points of the
        // facility.
        return ports::FacilityDamage{damage, 50};
    }
    void Handle_OnArmyAction(int, const ports::ArmyAction& action) override {
        // std::get throws if the action is of another kind, so an unexpected report fails the
        // test.
        reports.push_back(std::get<ports::AttackAction>(action));
    }
};

class Attack : public Battle {
protected:
    FixedDamage script;
    // Declared after the script it refers to, so it is unplugged before the script is destroyed.
    ports::Plug<ports::ScriptPort> plug{script};
};

TEST(Skills, ShapeAnExchangeOfBlows) {
    using enum SKILLID;
    // Without skills both sides lose 400. The rows differ from that: TUXI is not answered, LIANJI
    // strikes twice for 800, GONGXIN wins 60 soldiers back, TENGJIA halves the loss to 200 and
    // JINGANG takes none. BUQU works below 3000 soldiers: 3000 lose 400, 2999 lose nothing.
    const struct {
        SKILLID attacker, defender;
        int defenders, attackersLeft, defendersLeft;
    } cases[] = {
        {ID_INVALID, ID_INVALID, 5000, 3600, 4600}, {TUXI, ID_INVALID, 5000, 4000, 4600},
        {LIANJI, ID_INVALID, 5000, 3600, 4200},     {GONGXIN, ID_INVALID, 5000, 3660, 4600},
        {ID_INVALID, TENGJIA, 5000, 3600, 4800},    {ID_INVALID, JINGANG, 5000, 3600, 5000},
        {ID_INVALID, BUQU, 3000, 3600, 2600},       {ID_INVALID, BUQU, 2999, 3600, 2999},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &row - cases);
        Battlefield field;
        FixedDamage script;
        const ports::Plug<ports::ScriptPort> plug{script};
        field.mine(field.kCentre, row.attacker).soldiers(4000);
        field.foe(field.kSouth, row.defender).soldiers(row.defenders);
        field.begin();
        field.attack(field.kSouth);
        EXPECT_EQ(field.army(1).soldier, row.attackersLeft);
        EXPECT_EQ(field.army(2).soldier, row.defendersLeft);
    }
}

TEST_F(Attack, AKillEarnsItsMeritAndIsReportedToTheScript) {
    mine(kCentre);
    foe(kSouth).soldiers(400);
    begin(1);
    const int merit = hero(11).exp;
    attack(kSouth);

    // The 400 soldiers fall to one blow, and a destroyed army does not answer, so the attacker is
    // not among the hurt.
    EXPECT_THAT(armiesHurt(), ElementsAre(2));
    EXPECT_TRUE(marksAgree());
    EXPECT_EQ(hero(11).exp - merit, 20 + 250);
    EXPECT_THAT(script.reports, ElementsAre(FieldsAre(2, 0, ZHANFAID::ID_INVALID, false)));
}

TEST_F(Attack, OnlyTrainedCrossbowsAnswerArrows) {
    mine(kCentre).weapon(WEAPON::NU);
    foe(kBehind).weapon(WEAPON::NU);
    begin();
    attack(kBehind);
    EXPECT_EQ(army(1).soldier, 5000);

    // The attacker also shoots a crossbow, but it is the defender's technique that counts here;
    // with it the second attack is answered for 400.
    force(2).techs.push_back(TECHID::NU_L2);
    attack(kBehind);
    EXPECT_EQ(army(1).soldier, 4600);
}

TEST_F(Attack, AssistsStrikeForAQuarterAndRewardTheAttacker) {
    mine(kCentre);
    foe(kSouth).state(ARMYSTATE::CONFUSE);
    mine(kBehind, SKILLID::FUZUO);
    mine({14, 11}, SKILLID::FUZUO);  // too far to strike
    begin(0);
    // Forced after begin(), so that it is the first draw of the attack.
    Rng::rules().forceNext({1});  // not critical
    const int merit = hero(11).exp;
    attack(kSouth);

    // 400 from the attacker and a quarter of that, 100, from the one helper in reach. The confused
    // target does not answer, so the attacker stays at 5000.
    EXPECT_EQ(army(2).soldier, 4500);
    EXPECT_EQ(army(1).soldier, 5000);
    EXPECT_EQ(hero(11).exp - merit, 20 + 5);
    // Both heroes began with the same merit, so this shows that the helper gained nothing from its
    // strike.
    EXPECT_EQ(hero(13).exp, merit);
}

TEST_F(Attack, SurvivesAScriptThatRemovesTheTargetOrNamesAnAbsurdDamage) {
    mine(kCentre, SKILLID::LIANJI);
    foe(kSouth).soldiers(1000);
    foe({14, 7}).state(ARMYSTATE::CONFUSE).soldiers(1000);
    begin();
    // The target leaves the map while its damage is being worked out. LIANJI has a second strike
    // to come, and neither that nor an answer may use the removed army.
    script.onStrike = [&] { LogicHelper::removeArmy(army(2)); };
    attack(kSouth);
    EXPECT_EQ(army(1).soldier, 5000);
    EXPECT_TRUE(marksAgree());

    script.onStrike = [] {};
    // INT_MIN can't be negated in an int. Taken as a loss it is negative and adds soldiers, so the
    // result must stop at the army's maximum.
    script.damage = INT_MIN;
    attack({14, 7});
    EXPECT_EQ(army(3).soldier, army(3).MaxSoldier());
}

// Nothing is shown, though the tiles may count as seen, and an army's plain strike or an ambush can hand the
// game to other work while it plays.
struct SilentBlows final : ports::EffectsPort {
    // These run at the moment an effect would play. By then the rules have begun a blow and not
    // finished it, so a test can remove an army there and see what the rest of the blow does.
    std::function<void()> whileStriking = [] {};
    std::function<void()> whileAmbushing = [] {};
    std::function<void()> whileCharging = [] {};
    bool seen = false;

    // One answer for the whole map, enough for rules that ask whether a blow is watched.
    bool isVisible(GridXY) const override { return seen; }
    void queueFlyNumber(GridXY, int, FLYNUMBERTYPE) override {}
    bool isPlayingFlyNumber() const override { return false; }
    void playFlyNumber(GridXY, int, FLYNUMBERTYPE, bool) override {}
    void playFlyText(GridXY, FLYTEXTTYPE, bool) override {}
    void playBubbleTalk(GridXY, const std::string&) override {}
    void playFaceTo(const DataArmy&, GridXY) override {}
    void playArmyMoving(const DataArmy&, std::span<const GridXY>) override {}
    void faceExactly(const DataArmy&, GridXY) override {}
    void lightFire(GridXY) override {}
    void putOutFire(GridXY, bool) override {}
    void playAddQili(GridXY) override {}
    void playJunyuetai(GridXY) override {}
    void playUpgrade(GridXY) override {}
    void playSheshiCompleted(GridXY) override {}
    void playExplosion(GridXY, float) override {}
    void playFirework(GridXY, int) override {}
    void playShezhi(const DataArmy&, GridXY, int) override {}
    void playArmyAttackNormal(const DataArmy&, GridXY, MapObject, bool) override { whileStriking(); }
    void playArchAttack(GridXY, GridXY, EF_ARCHTYPE, MapObject, MapObject) override {}
    void playToushitaiToushi(const DataSheshi&, const DataArmy&, GridXY) override {}
    void playLuoshi(GridXY, GridXY) override {}
    void playArmyDead(const DataArmy&) override {}
    void playQiangZhanfa(const DataArmy&, GridXY, ZHANFAID, const DataArmy&, GridXY, GridXY) override {
        // Spear and cavalry tactics play through different methods but share this hook, so one
        // test can cover both.
        whileCharging();
    }
    void playJiZhanfa(const DataArmy&, const DataArmy&, ZHANFAID, GridXY, GridXY, Armies) override {}
    void playArchZhanfa(const DataArmy&, ZHANFAID, Armies) override {}
    void playQiZhanfa(const DataArmy&, const DataArmy&, ZHANFAID, GridXY, GridXY, GridXY) override {
        whileCharging();
    }
    void playWp1Zhanfa(const DataArmy&, MapObject, GridXY, ZHANFAID) override {}
    void playWp2Zhanfa(const DataArmy&, MapObject, ZHANFAID, GridXY, GridXY) override {}
    void playZhanfaToushi(const DataArmy&, MapObject, GridXY, ZHANFAID) override {}
    void playZhanfaFail(GridXY) override {}
    void playFubing(const DataArmy&, bool) override { whileAmbushing(); }
    void playYaoshu(const DataArmy&, bool) override {}
    void playLuolei(GridXY) override {}
};

// The charge's disorder and the brute's blow land on the target even when the attacker falls in the tactic.
TEST(TacticsAftermath, StrikesTheTargetThoughTheAttackerFell) {
    // The last two members are what the target must show afterwards. TUJI with JICHI leaves it
    // confused and its hero at 100; TUCI with MENGZHE leaves its state normal and its hero at 65.
    struct Case {
        SKILLID skill;
        WEAPON weapon;
        ZHANFAID tactic;
        ARMYSTATE state;
        int health;
    };
    for (const auto& [skill, weapon, tactic, state, health] :
         {Case{SKILLID::JICHI, WEAPON::JUNMA, ZHANFAID::TUJI, ARMYSTATE::CONFUSE, 100},
          Case{SKILLID::MENGZHE, WEAPON::QIANG, ZHANFAID::TUCI, ARMYSTATE::NORMAL, 65}}) {
        SCOPED_TRACE(static_cast<int>(skill));
        Battlefield field;
        SilentBlows effects;
        const ports::Plug<ports::EffectsPort> plug{effects};
        field.paint(TERRAIN::YA, Battlefield::kBehind);  // the target cannot be thrust back
        field.mine(Battlefield::kCentre, skill).weapon(weapon);
        field.foe(Battlefield::kSouth);
        field.editHero(11).wu(80);
        field.begin(0.1f);
        // The references stay usable after the army has fallen: removal marks the object, and
        // removed() can still be asked below.
        DataArmy& attacker = field.army(1);
        DataArmy& target = field.army(2);
        // The rows count on the attacker being the stronger, so the test stops here if the setup
        // ever changes that.
        ASSERT_GT(attacker.atk_l, target.atk_l);
        effects.whileCharging = [&] { LogicHelper::doArmyDead(attacker); };
        field.attack(Battlefield::kSouth, tactic);

        EXPECT_TRUE(attacker.removed());
        EXPECT_EQ(target.state, state);
        EXPECT_EQ(field.hero(12).hp, health);
    }
}

// An attacker taken off the map while its blow plays has still struck: the gate it emptied keeps its owner,
// and the wall it broke is gone.
TEST(Assault, AFacilityFallsToAPlainBlowThoughTheAttackerIsGoneBeforeItLands) {
    for (const bool gate : {true, false}) {
        SCOPED_TRACE(gate ? "a gate" : "a wall");
        FixedDamage script;
        const ports::Plug<ports::ScriptPort> scripted{script};
        SilentBlows effects;
        const ports::Plug<ports::EffectsPort> shown{effects};
        Battlefield field;
        field.mine(Battlefield::kCentre);
        // The garrison of 300 is below the 400 of the blow, and the 50 hit points set further down
        // equal what the script takes from a facility, so one blow is enough for both the gate and
        // the wall.
        if (gate) field.addGate(3, Battlefield::kSouth, 2).soldiers(300).stock(WEAPON::QIANG, 500);
        else field.addFacility(SHESHITYPE::SHIQIANG, Battlefield::kSouth, 2);
        field.begin();
        DataSheshi& target = field.facilityAt(Battlefield::kSouth);
        target.hp = 50;
        DataArmy& attacker = field.army(1);
        // The blow has been struck but its damage has not landed yet when the attacker is taken
        // away.
        effects.whileStriking = [&] { LogicHelper::removeArmy(attacker); };
        field.attack(Battlefield::kSouth);

        EXPECT_TRUE(attacker.removed());
        // A wall that is broken disappears, while a gate stays on the map as a building, emptied
        // of soldiers and weapons.
        EXPECT_EQ(target.removed(), !gate);
        if (gate) {
            EXPECT_EQ(target.groupid, 2);  // nobody is left to take it
            EXPECT_EQ(field.building(3).soldier, 0);
            EXPECT_EQ(field.building(3).weapons[WEAPON::QIANG], 0);
        }
    }
}

// The target is confused, so that it does not strike back and turn for that.
TEST(Blows, AnArmyStruckCloseWhereItIsSeenKeepsFacingItsAttacker) {
    using enum MAP_DIR;
    // Both armies begin facing away from each other, so a direction that differs from the start is
    // the work of the blow. The attacker turns DOWN in every row; the target turns UP towards it
    // only when struck close by and seen.
    const struct {
        bool seen;
        GridXY target;
        MAP_DIR attackerFaces, targetFaces;
    } cases[] = {
        {true, Battlefield::kSouth, DOWN, UP},
        {false, Battlefield::kSouth, DOWN, DOWN},
        {true, Battlefield::kBehind, DOWN, DOWN},  // an arrow turns nobody
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &row - cases);
        FixedDamage script;
        const ports::Plug<ports::ScriptPort> scripted{script};
        SilentBlows effects;
        effects.seen = row.seen;
        const ports::Plug<ports::EffectsPort> shown{effects};
        Battlefield field;
        field.mine(Battlefield::kCentre).weapon(WEAPON::NU);
        field.foe(row.target).state(ARMYSTATE::CONFUSE);
        field.begin();
        // Set after begin(), right before the attack, so that nothing in the setup decides the
        // directions.
        field.army(1).dir = UP;
        field.army(2).dir = DOWN;
        field.attack(row.target);
        EXPECT_EQ(field.army(1).dir, row.attackerFaces);
        EXPECT_EQ(field.army(2).dir, row.targetFaces);
    }
}

TEST_F(Attack, AMightSkillNeedsMoreStrengthThanTheTargetHas) {
    mine(kCentre, SKILLID::QIANGJIANG).weapon(WEAPON::QIANG);
    foe(kSouth);
    begin(1);
    // The two heroes are equally strong here, and equal is not enough.
    EXPECT_FALSE(checkCritical(army(1), &army(2), ZHANFAID::TUCI, false).critical);

    // One point more tips the comparison. The skill still needs a tactic: the plain attack below,
    // with ID_INVALID, stays uncritical.
    hero(11).wu_add = 1;
    EXPECT_THAT(checkCritical(army(1), &army(2), ZHANFAID::TUCI, false),
                FieldsAre(true, SKILLID::QIANGJIANG));
    EXPECT_FALSE(checkCritical(army(1), &army(2), ZHANFAID::ID_INVALID, false).critical);
}

TEST_F(Attack, AJointAttackIsOneScaledBlowAnsweredOnce) {
    mine(kCentre);
    foe(kSouth);
    mine(kBehind);
    begin();
    // Reckoned before the attack, because it depends on the armies as they are now. Two armies
    // strike, and their sum is scaled to 8/10: a share of 400 would make 640.
    const int share = DataHelper::calcAttack_1(army(1), kCentre, army(2), kSouth, {}, false, false);
    run([&] { doQigong(army(1), army(2), ArmyCmd::checkQigong(army(1)).at(0)); });

    EXPECT_EQ(5000 - army(2).soldier, 2 * share * 8 / 10);
    // The answer falls on the army that leads, for 400. The partner loses nothing, though its turn
    // is used up as well.
    EXPECT_EQ(army(1).soldier, 4600);
    EXPECT_EQ(army(3).soldier, 5000);
    EXPECT_TRUE(army(3).acted);
}

TEST_F(Attack, ABesiegedCityShootsEachTurnAndIsTaken) {
    // A second city for force 2, so that it still holds one after losing the first.
    addCity(4, {24, 16}, 2);
    editBuilding(2).soldiers(1000);
    mine({24, 6});
    begin(1);
    // Each round costs the army 100 from the volley and 100 from the answer to its attack. The
    // city loses 400 soldiers and 50 hit points per round, which leaves 200 soldiers after two.
    for (const int left : {4800, 4600}) {
        run([&] { doSheshiAttackXun(facility(2)); });
        attack({24, 7});
        EXPECT_EQ(army(1).soldier, left);
    }
    EXPECT_EQ(city(2).soldier, 200);
    EXPECT_EQ(facility(2).hp, facility(2).MaxHp() - 100);

    // The remaining 200 soldiers are fewer than the 400 of the blow, so the city changes hands
    // while its walls still stand.
    attack({24, 7});
    EXPECT_EQ(city(2).groupid, 1);
    EXPECT_TRUE(marksAgree());
}

TEST_F(Attack, AWallShootsAtTheWeakestAndATowerAtEveryone) {
    mine({24, 6});
    mine({24, 5}).soldiers(3000);
    addFacility(SHESHITYPE::JIANLOU, {23, 4}, 2);
    // With this skill in the garrison the volley strikes two armies, the weakest ones: those of
    // 1000 and 3000, and not the one of 5000.
    editHero(4).skill(SKILLID::LIANNU);
    mine({24, 10}).soldiers(1000);
    begin();
    const auto strengths = [&] { return std::vector{army(1).soldier, army(2).soldier, army(3).soldier}; };

    run([&] { doSheshiAttackXun(facility(2)); });
    EXPECT_THAT(strengths(), ElementsAre(5000, 2900, 900));
    // The tower has no such choice to make: it strikes the two armies near it, the strong one
    // included. The third, on the other side of the city, is not hit.
    run([&] { doSheshiAttackXun(facilityAt({23, 4})); });
    EXPECT_THAT(strengths(), ElementsAre(4900, 2800, 900));

    // Without soldiers inside nobody shoots, so the numbers stay as they were.
    city(2).soldier = 0;
    run([&] { doSheshiAttackXun(facility(2)); });
    EXPECT_THAT(strengths(), ElementsAre(4900, 2800, 900));
}

// Far arrows move the ring one tile out for the walls' own volleys, not for what others reckon they reach.
TEST_F(Attack, FarArrowsShootOneTileFurtherOut) {
    // The weaker army stands close to the wall and would be the first choice if it were still in
    // the ring. That it is spared shows that the ring has moved out, not grown.
    mine({24, 6}).soldiers(1000);
    mine({24, 4}).soldiers(3000);
    editHero(4).skill(SKILLID::YUANJIAN);
    begin();

    run([&] { doSheshiAttackXun(facility(2)); });
    EXPECT_EQ(army(1).soldier, 1000);
    EXPECT_EQ(army(2).soldier, 2900);
    // The plain question of range ignores the skill, so its answers are the reverse of what the
    // volley did.
    EXPECT_TRUE(BattleHelper::inSheshiAttackRange(facility(2), {24, 6}));
    EXPECT_FALSE(BattleHelper::inSheshiAttackRange(facility(2), {24, 4}));
}

TEST_F(Attack, AnArmyPaysForAFacilityAndBuildsItTurnByTurn) {
    mine(kCentre).gold(300);
    begin();
    army(1).devspeed = 300;
    run([&] { doShezhi(army(1), SHESHITYPE::TULEI, kSouth); });
    // The facility exists only from doShezhi() on, so it can't be looked up earlier.
    DataSheshi& rampart = facilityAt(kSouth);
    EXPECT_EQ(army(1).gold, 200);
    EXPECT_EQ(army(1).delegateType, ARMYDELEGATE::BUILD);
    EXPECT_EQ(army(1).targetid, rampart.id);
    // The first turn of work is part of the order: a devspeed of 300 gives 300 hit points at once.
    EXPECT_EQ(rampart.hp, 300);
    EXPECT_FALSE(rampart.comp);

    run([&] { doXiubu(army(1), rampart); });
    // 300 more would make 600, but the work stops at 500, and that completes the rampart.
    EXPECT_EQ(rampart.hp, 500);
    EXPECT_TRUE(rampart.comp);
}

// The ambush is shown on the soldiers it has already cost.
TEST_F(Attack, AnAmbushPlaysOutOnTheLossItHasCaused) {
    SilentBlows effects;
    const ports::Plug<ports::EffectsPort> shown{effects};
    mine(kCentre);
    foe(kSouth);
    begin(0);
    int soldiersWhileShown = 0;
    // Notes the strength while the effect plays. If the loss were taken off afterwards, this would
    // still read 5000 and differ from the final number.
    effects.whileAmbushing = [&] { soldiersWhileShown = army(2).soldier; };
    run([&] { doFubing(army(1), army(2)); });

    EXPECT_LT(army(2).soldier, 5000);
    EXPECT_EQ(soldiersWhileShown, army(2).soldier);
}

}  // namespace
