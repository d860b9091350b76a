// Damage, stratagems, duels, capture and wounds, against values worked out by hand.
#include <gmock/gmock.h>

#include "base/platform.h"
#include "base/random.h"
#include "ports/plug.h"
#include "ports/script.h"
#include "rules/formulas/attack_chances.h"
#include "rules/formulas/battle_damage.h"
#include "rules/formulas/capture.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/debates.h"
#include "rules/formulas/duels.h"
#include "rules/formulas/injuries.h"
#include "rules/formulas/kin_support.h"
#include "rules/formulas/stratagem_chances.h"
#include "rules/formulas/stratagem_damage.h"
#include "support/world.h"

namespace {

using namespace CONST;
using namespace DataHelper;

// The invalid id stands for an attack without a tactic.
constexpr ZHANFAID kPlain = ZHANFAID::ID_INVALID;
constexpr GridXY kHere{14, 8};
constexpr GridXY kThere{15, 8};
// Matches the four decimals to which the expected chances are written out.
constexpr float kTolerance = 0.0001f;

/// Hero 2's army of the player faces hero 4's: 5000 spears each, with attack and defence 100.
class Battle : public testing::Test {
protected:
    Battle() {
        world.addTwoRealms();
        world.editHero(2).zhi(80);
        world.editHero(4).zhi(60);
        world.addArmy(1, kHere, {2}).weapon(WEAPON::QIANG);
        world.addArmy(2, kThere, {4}).weapon(WEAPON::QIANG);
    }

    // Fixed values go in after the world has started, so that nothing done at the start replaces
    // them. Equal attack, defence, xingge and yili leave zhi 80 against 60 as the planned
    // difference. Heroes and armies a test needs have to be added before this call; techniques,
    // skills and soldiers may be changed after it.
    void start() {
        world.start();
        for (DataArmy* army : {&ours(), &theirs()}) {
            army->atk_l = army->def_l = 100;
            army->herolist.front()->heroinfo->xingge = HEROXINGGE::LENGJING;
            army->herolist.front()->heroinfo->yili = HEROYILI::PUTONG;
        }
    }

    DataArmy& ours() { return world.army(1); }
    DataArmy& theirs() { return world.army(2); }
    HeroInfo& ourLeader() { return *world.hero(2).heroinfo; }
    HeroInfo& theirLeader() { return *world.hero(4).heroinfo; }

    // The attacker is our army in each call; a blow the other way has to be written out with
    // calcAttack_1.
    int strike(ZHANFAID tactic = kPlain, bool ranged = false, bool critical = false) {
        return calcAttack_1(ours(), kHere, theirs(), kThere, tactic, ranged, critical);
    }
    SheshiDamage assault() { return *calcAttackSheshi(&ours(), &world.facility(2), kPlain, false, kHere); }

    World world;
};

// Against the plain 652, a critical hit and a blow at JUNMA both give 750, about 1.15 times as
// much, and a blow at JI gives 554, about 0.85 times.
TEST_F(Battle, DamageFollowsTheKindOfAttackAndTheWeapons) {
    start();
    EXPECT_EQ(strike(), 652);
    EXPECT_EQ(strike(kPlain, true), 441);
    EXPECT_EQ(strike(kPlain, false, true), 750);
    EXPECT_EQ(strike(ZHANFAID::TUCI), 739);
    theirs().wp_l = WEAPON::JUNMA;
    EXPECT_EQ(strike(), 750);
    theirs().wp_l = WEAPON::JI;
    EXPECT_EQ(strike(), 554);

    // Damage cannot exceed the men who are there, so 30 is the most that can fall. From the other
    // end, 3 attackers still do at least 1.
    theirs().soldier = 30;
    EXPECT_EQ(strike(), 30);
    ours().soldier = 3;
    EXPECT_EQ(strike(), 1);
}

// Only the relation of attack to defence counts here, not its level: from 40 to 129 the result is
// the 441 of the ranged strike between equals above. The strength is printed to show where a
// formula begins to drift.
TEST_F(Battle, EqualSidesShareEvenlyWhateverTheirStrength) {
    for (int strength = 40; strength < 130; ++strength)
        EXPECT_EQ(calcAttackSheshi_soldier(strength, strength, 5000, 5000, kPlain, true), 441) << strength;
}

TEST_F(Battle, TechniquesAurasDifficultyAndLevelChangeDamage) {
    start();
    // The technique adds a tenth to the tactic: 739 becomes 813.
    world.force(1).techs = {TECHID::QIANG_L1};
    EXPECT_EQ(strike(ZHANFAID::TUCI), 813);
    world.force(1).techs.push_back(TECHID::QIANG_L4);  // attack 110, in place of the first bonus
    EXPECT_EQ(strike(ZHANFAID::TUCI), 844);
    world.force(1).techs.clear();
    // Techniques are cleared first, so the same 844 now comes from the skill alone. It is taken
    // away again before the difficulty is tested.
    ourLeader().skillid = SKILLID::TIEXUE;
    EXPECT_EQ(strike(ZHANFAID::TUCI), 844);
    ourLeader().skillid = {};

    // DIFF_3 leaves the player four fifths of his damage: 652 x 0.8 is 521.6, cut to 521. DIFF_2
    // is the level at which the figures above hold.
    world.setting().diff = STORYDIFF::DIFF_3;
    EXPECT_EQ(strike(), 521);
    world.setting().diff = STORYDIFF::DIFF_2;
    // Level 3 on both sides multiplies by 1.3: 652 becomes 847. With the option switched on, the
    // player's own blow returns to 652 while the computer's keeps the factor, which is why the
    // last strike goes the other way.
    world.force(1).groupfix->level = world.force(2).groupfix->level = 3;
    EXPECT_EQ(strike(), 847);
    world.game().story->cfg.grouplevelforplayer = true;
    EXPECT_EQ(strike(), 652);
    EXPECT_EQ(calcAttack_1(theirs(), kThere, ours(), kHere, kPlain, false, false), 847);
}

TEST_F(Battle, ACityLosesMenAndWallsAndFightsBack) {
    start();
    EXPECT_EQ(assault(), (SheshiDamage{602, 204}));
    // The men fall by the factor 0.8 once, 602 to 481, the walls by it twice: 204 x 0.64 is
    // 130.56, cut to 130.
    world.setting().diff = STORYDIFF::DIFF_3;  // counts twice against the walls
    EXPECT_EQ(assault(), (SheshiDamage{481, 130}));
    world.setting().diff = STORYDIFF::DIFF_2;
    world.force(1).techs = {TECHID::YUNTI};
    ours().wp_l = WEAPON::CHONGCHE;
    EXPECT_EQ(assault(), (SheshiDamage{842, 378}));

    // Now the city strikes. An army has no walls, so the second number is 0. The technique doubles
    // the rock fall from 661 to 1322.
    world.city(2).soldier = 25000;
    EXPECT_EQ(calcAttackSheshi(&world.facility(2), &ours(), kPlain, true, {}), (SheshiDamage{574, 0}));
    EXPECT_EQ(calcAttackLuoshi(world.facility(2), ours()), 661);
    world.force(2).techs = {TECHID::QIANGHUAFANGWEI};
    EXPECT_EQ(calcAttackLuoshi(world.facility(2), ours()), 1322);
}

// Army 3 differs from ours in its leader's wu of 85, his S aptitude and his father at his side; it
// has to be set up before start(). The tactic gains little from this, 0.75 to 0.8, the critical
// hit much, 0.1 to 0.9.
TEST_F(Battle, ChancesOfTacticsAndCriticalHits) {
    world.addHero(5, 1).wu(85).father(6).aptitude(WEAPONTYPE::QIANG, WEAPONCAP::S);
    world.addHero(6, 1);
    world.addArmy(3, {14, 9}, {5, 6}).weapon(WEAPON::QIANG);
    start();
    EXPECT_FLOAT_EQ(calcZhanfaSuccRate(ours(), ZHANFAID::TUCI), 0.75f);
    EXPECT_FLOAT_EQ(calcZhanfaSuccRate(world.army(3), ZHANFAID::TUCI), 0.8f);
    EXPECT_FLOAT_EQ(calcCriticalSuccRate(ours()), 0.1f);
    EXPECT_FLOAT_EQ(calcCriticalSuccRate(world.army(3)), 0.9f);

    EXPECT_EQ(calcAssistAttackRate(world.army(3), ours()), 0.0f);
    // The skill on our leader opens the chance to assist: the same two armies go from exactly 0 to
    // 0.3.
    ourLeader().skillid = SKILLID::FUZUO;
    EXPECT_EQ(calcAssistAttackRate(world.army(3), ours()), 0.3f);
}

// The skill makes the cost depend on a text from the scenario. A number is the cost itself, a
// percentage is taken of the normal 15 and rounded up, 7.5 to 8, and a word that is neither, such
// as "half", falls back to 1.
TEST_F(Battle, TheScenarioSetsWhatAHundredSchemesCost) {
    start();
    EXPECT_EQ(calcQiliBySkill(ours(), 15), 15);
    ourLeader().skillid = SKILLID::BAICHU;
    const std::pair<const char*, int> cases[] = {{"", 1}, {"half", 1}, {"5", 5}, {"to 50%", 8}};
    for (const auto& [effect, cost] : cases) {
        world.game().story->cfg.baichueffect = effect;
        EXPECT_EQ(calcQiliBySkill(ours(), 15), cost) << effect;
    }
}

TEST_F(Battle, StratagemChancesOfEightyAgainstSixty) {
    start();
    // All chances are worked out while this table is built, from one and the same state. A change
    // of state, as in the last check, therefore needs a new call.
    const std::tuple<const char*, float, float> cases[] = {
        {"fire", CalcHuojiSucc(ours(), kThere), 0.6653f},
        {"fire on an empty tile", CalcHuojiSucc(ours(), {14, 7}), 0.89f},
        {"false report", CalcWeibaoSucc(ours(), theirs()), 0.5603f},
        {"false report by the duller", CalcWeibaoSucc(theirs(), ours()), 0.1549f},
        {"disturbance", CalcRaoluanSucc(ours(), theirs()), 0.6842f},
        {"ambush", CalcFubingSucc(ours(), theirs()), 0.5488f},
        {"infighting", CalcNeihongSucc(ours(), theirs()), 0.5153f},
        {"calming", CalcZhenjingSucc(theirs(), ours()), 0.8658f},
        {"sorcery", CalcYaoshuSucc(ours(), theirs()), 0.54f},
        {"lightning", CalcLuoleiSucc(ours(), &theirs()), 0.63f},
        {"lightning without a sorcerer", CalcLuoleiSucc(ours(), {}), 0.0f},
        {"critical fire", CalcHuojiCritical(ours(), kThere), 0.5f},
        {"critical false report", CalcWeibaoCritical(ours(), theirs()), 5.5f},
        {"critical ambush", CalcFubingCritical(ours(), theirs()), 0.6f},
        {"critical infighting", CalcNeihongCritical(ours(), theirs()), 0.05f},
        {"critical sorcery", CalcYaoshuCritical(ours()), 0.0267f},
    };
    for (const auto& [name, chance, expected] : cases) EXPECT_NEAR(chance, expected, kTolerance) << name;

    // Confusion adds 0.1 to the chance of infighting: 0.5153 becomes 0.6153.
    theirs().state = ARMYSTATE::CONFUSE;
    EXPECT_NEAR(CalcNeihongSucc(ours(), theirs()), 0.6153f, kTolerance);
}

TEST_F(Battle, SkillsSettleAFalseReportAndChangeWhatBurns) {
    start();
    using enum SKILLID;
    // Each row tests two formulas with one pair of skills. Where no skill touches the false report
    // the chance is the 0.5603 of the test above. 350 is the ordinary burn; 175 is half of it,
    // 1400 four times as much, and 0 means that fire does nothing.
    const std::tuple<SKILLID, SKILLID, float, int> cases[] = {
        {XUSHI, ID_INVALID, 1.0f, 350}, {XUSHI, DONGCHA, 0.0f, 350}, {YANDU, MINGJING, 0.0f, 350},
        {YANDU, KANPO, 1.0f, 350},      {QINGUO, TAPO, 0.99f, 175},  {HUOSHEN, TENGJIA, 0.5603f, 1400},
        {SHENSUAN, HUOSHEN, 1.0f, 0},
    };
    for (const auto& [ourSkill, theirSkill, chance, burnt] : cases) {
        SCOPED_TRACE(enumToString(ourSkill) + " against " + enumToString(theirSkill));
        ourLeader().skillid = ourSkill;
        theirLeader().skillid = theirSkill;
        EXPECT_NEAR(CalcWeibaoSucc(ours(), theirs()), chance, kTolerance);
        EXPECT_EQ(CalcHuoDamage(&ours(), &theirs()), burnt);
    }
    // The pair from the last row is still set here, SHENSUAN for us and HUOSHEN for them, so
    // reordering the table can change these two counts.
    Rng::rules().forceAll(1);
    EXPECT_EQ(calcBadCount(ours(), theirs()), 3);
    EXPECT_EQ(calcBadCount(theirs(), ours()), 2);
}

// With nothing on either side, a share such as a / (a + b) would be 0 / 0. The result would be
// NaN, which fails these comparisons, so each formula has to settle on a real number.
TEST_F(Battle, HeroesWithoutAnyAbilityBreakNothing) {
    for (const int id : {2, 4}) world.editHero(id).attributes(0, 0, 0, 0, 0);
    start();
    // The army carries a zhi of its own beside that of its hero, so both have to be zero.
    ours().zhi = theirs().zhi = 0;
    Rng::rules().forceAll(0);
    EXPECT_NEAR(CalcNeihongSucc(ours(), theirs()), 0.8f, kTolerance);
    EXPECT_FLOAT_EQ(CalcZhenjingSucc(ours(), theirs()), 0.1f);
    EXPECT_EQ(CalcFubingDamage(ours(), theirs()), -50);  // the ambush itself takes no one
    const DataHero& dunce = world.hero(4);
    const DataHero& able = world.hero(1);
    EXPECT_EQ(calcPkDamageV2({able, PK_STRATEGY::POW}, {dunce, PK_STRATEGY::POW}, PK_STRATEGY::POW), 1065);
    EXPECT_EQ(calcSzDamage(able, dunce, SZ_CARD_ID::GUSHI_1, HEROTALK::DAOLI, 1), 100);
}

// The draw is held at the middle, so the figures show strategy, cards and the item that softens
// blows against hero 4.
TEST_F(Battle, BlowsInDuelsAndDebates) {
    world.addItem(1).gives(ITEMATTR::PK_MINUS_DAMAGE, 4).heldBy(4);
    start();
    Rng::rules().forceAll(0.5f);
    const DataHero& hero = world.hero(2);
    const DataHero& foe = world.hero(4);
    using enum PK_STRATEGY;
    EXPECT_EQ(calcPkDamageV2({hero, ATTACK}, {foe, ATTACK}, ATTACK), 34);
    EXPECT_EQ(calcPkDamageV2({foe, POW}, {hero, DEFEND}, POW), 32);
    // Only the last argument differs from the line above: ATTACK in place of POW brings 32 down to
    // 17, although the hero's own choice is still POW.
    EXPECT_EQ(calcPkDamageV2({foe, POW}, {hero, DEFEND}, ATTACK), 17);

    ourLeader().talk = HEROTALK::GUSHI;
    theirLeader().talk = HEROTALK::DAOLI;
    EXPECT_EQ(calcSzDamage(hero, foe, SZ_CARD_ID::GUSHI_3, HEROTALK::GUSHI, 1.1f), 25);
    EXPECT_EQ(calcSzDamage(hero, foe, SZ_CARD_ID::SHIJIE_1, HEROTALK::GUSHI, 1.1f), 17);
    EXPECT_EQ(calcSzDamage(hero, foe, SZ_CARD_ID::DAOLI_3, HEROTALK::DAOLI, 1.1f), 24);
    // The difficulty is raised for the last blow, where hero 4 is the one who argues; the figures
    // before it belong to the usual level.
    world.setting().diff = STORYDIFF::DIFF_4;
    EXPECT_EQ(calcSzDamage(foe, hero, SZ_CARD_ID::DAHE, HEROTALK::DAOLI, 1), 32);
}

// Hero 4 takes up the challenge at first, but nobody does once the challenger's wu is 100. That
// value stays for the checks that follow.
TEST_F(Battle, WhoFightsADuel) {
    start();
    EXPECT_EQ(calcAcceptPk(theirs(), world.hero(2)), &world.hero(4));
    EXPECT_NEAR(calcQiDantiaoRate(ours(), world.hero(2), theirs()), 0.02675f, kTolerance);
    ourLeader().wu = 100;
    EXPECT_EQ(calcAcceptPk(theirs(), world.hero(2)), nullptr);

    // Strength in men counts too: with 7500 against 5000 and wu 100 the rate is 0.075.
    ours().soldier = 7500;
    EXPECT_NEAR(calcQiDantiaoRate(ours(), world.hero(2), theirs()), 0.075f, kTolerance);
    EXPECT_EQ(calcForcePk(ours(), theirs()), nullptr);
    // Hit points of 69 are too few to challenge at all, so the rate is exactly 0 and not merely
    // small.
    world.hero(2).hp = 69;
    EXPECT_EQ(calcQiDantiaoRate(ours(), world.hero(2), theirs()), 0.0f);
}

// Both calls of calcCatchDestHero name the same victims, yet only our army, next to them, gets
// hero 4. Army 3 stands two tiles away and gets nobody.
TEST_F(Battle, CaptureIsEasierWithMoreArmiesAndTheScriptMayDecide) {
    world.addArmy(3, {17, 8}, {1});
    start();
    EXPECT_NEAR(calcCatchRate(ours(), theirs(), world.hero(4), kPlain), 0.3333f, kTolerance);
    theirLeader().skillid = SKILLID::TIEBI;
    EXPECT_NEAR(calcCatchRate(ours(), theirs(), world.hero(4), ZHANFAID::HENGSHAO), 0.4667f, kTolerance);
    EXPECT_EQ(calcCatchDestHero(ours(), theirs()), &world.hero(4));
    EXPECT_EQ(calcCatchDestHero(world.army(3), theirs()), nullptr);

    struct Script : ports::ScriptPort {
        // A negative rate means that the script leaves the decision to the formula, whose answer
        // is 0.3. Zero is a decision and has to be obeyed, so the two must not be treated alike.
        float rate = -1;
        std::optional<float> Handle_CalcCaptiveRate(int, int) override { return rate; }
    } script;
    const ports::Plug<ports::ScriptPort> plug{script};
    EXPECT_EQ(calcCatchRateBySheshiDead(world.hero(4), ours()), 0.3f);
    // The script is changed while plugged in and the next call sees it, as the plug refers to this
    // object and holds no copy.
    script.rate = 0;
    EXPECT_EQ(calcCatchRateBySheshiDead(world.hero(4), ours()), 0.0f);
}

TEST_F(Battle, AChargeMayKillAndAWoundMayBeMortal) {
    start();
    // The rate does not climb steadily with wu: 76 gives 0.03, 77 only 0.01 and 78 then 0.04.
    // Neighbouring values are listed because one cannot be inferred from another.
    const std::pair<int, float> cases[] = {{71, 0.01f}, {76, 0.03f}, {77, 0.01f}, {78, 0.04f}, {83, 0.05f}};
    for (const auto& [wu, rate] : cases) {
        ourLeader().wu = wu;
        EXPECT_EQ(calcQiBattleDeadRate(ours(), theirs(), world.hero(4), ZHANFAID::TUJIN, true), rate) << wu;
    }

    DataHero& hero = world.hero(4);
    EXPECT_EQ(calcHpRecover(hero), 15);
    // The draw is held at 1 for both updates, so what separates them is the wound itself. The
    // first takes hurt_xuns from 45 to 59 and he lives, the second kills him.
    Rng::rules().forceAll(1);
    hero.hurt_xuns = 45;
    updateHeroHurt(hero);
    EXPECT_EQ(hero.hurt_xuns, 59);
    EXPECT_FALSE(hero.isDead());
    updateHeroHurt(hero);
    EXPECT_TRUE(hero.isDead());
}

// Army 3 stands next to ours with a sworn brother of hero 2 and his wife. Kinship and nearness
// alone give nothing: help begins when our qili is down to 60, and for the couple when hero 6 is
// hurt.
TEST_F(Battle, BrothersAndSpousesHelpOnlyThoseInNeed) {
    world.addHero(5, 1).swornTo(2);
    world.addHero(6, 1).female().spouse(5);
    world.addArmy(3, {14, 9}, {5, 6});
    start();
    EXPECT_EQ(calcBrotherQiliUp(ours()).brother, nullptr);
    ours().qili = 60;
    EXPECT_EQ(calcBrotherQiliUp(ours()).brother, &world.army(3));
    EXPECT_FLOAT_EQ(calcBrotherQiliUp(ours()).rate, 0.03f);

    // The result carries a rate of 0 when no help is due, so callers can read it without asking
    // first.
    EXPECT_EQ(calcWifeHpUp(world.army(3)).rate, 0.0f);
    world.hero(6).hp = 70;
    world.hero(6).hurt_xuns = 20;
    EXPECT_EQ(calcWifeHpUp(world.army(3)).husband, &world.hero(5));
    EXPECT_FLOAT_EQ(calcWifeHpUp(world.army(3)).rate, 0.06f);
}

// The second argument is a forced rate that counts in the editor alone: there it turns a chance of
// 0 into success, while the plain call still fails.
TEST(Chance, OnlyTheEditorForcesARate) {
    EXPECT_FALSE(isSucc(0, 2));
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, as the facts change below
    const Platform::Facts usual = Platform::facts();
    // The facts are shared by the whole process. The checks below are EXPECT and not ASSERT, so a
    // failure still reaches the line that restores them for later tests.
    Platform::setFacts({.editor = true});
    EXPECT_TRUE(isSucc(0, 2));
    EXPECT_FALSE(isSucc(0));
    Platform::setFacts(usual);
}

}  // namespace
