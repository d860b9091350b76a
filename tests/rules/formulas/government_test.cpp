// City commands, recruitment, diplomacy, offices and births, against values worked out by hand.
#include <bit>

#include <gmock/gmock.h>

#include "base/random.h"
#include "base/rewards.h"
#include "base/translate.h"
#include "rules/formulas/births.h"
#include "rules/formulas/city_yields.h"
#include "rules/formulas/court.h"
#include "rules/formulas/debates.h"
#include "rules/formulas/hero_ranking.h"
#include "rules/formulas/hero_traits.h"
#include "rules/formulas/injuries.h"
#include "rules/formulas/loyalty.h"
#include "rules/formulas/missions.h"
#include "rules/formulas/production.h"
#include "rules/formulas/recruitment.h"
#include "rules/formulas/relation_levels.h"
#include "rules/formulas/supplies.h"
#include "rules/formulas/trade.h"
#include "rules/formulas/wandering.h"
#include "setup/name_pool.h"
#include "state/store/rule_lookups.h"
#include "support/test_rules.h"
#include "support/world.h"

namespace {

using namespace CONST;
using namespace DataHelper;

// For rates that come out of several float steps, where the last digits may differ from the
// literal.
constexpr float kTolerance = 0.0001f;

// As in the economy tests, the two realms are laid out here, and a test adds its own people and
// places before it calls start().
class Government : public testing::Test {
protected:
    Government() { world.addTwoRealms(); }

    // Returns a reference into the hero's own record, so a test can change a skill or an attribute
    // after start() and the next formula sees it. The hero must exist, as the pointer is followed
    // unchecked.
    HeroInfo& info(int heroid) { return *world.hero(heroid).heroinfo; }

    World world;
};

TEST_F(Government, LeviesPatrolsAndDrillsStopAtTheirLimits) {
    world.editHero(1).mei(80).wu(90);
    world.editBuilding(1).order(59);
    world.start();
    DataCity& city = world.city(1);
    const HeroList heroes = world.heroes({1, 2});
    city.bingyi = 2000;
    EXPECT_EQ(calcZhengbing(city, heroes), 1450);
    // The skill would lift the levy past what the city has to give, so it stops at the 2000 set in
    // bingyi.
    info(2).skillid = SKILLID::MINGSHENG;
    EXPECT_EQ(calcZhengbing(city, heroes), 2000);

    EXPECT_EQ(calcXuncha(city, heroes), 7);
    EXPECT_EQ(calcTraining(city, heroes), 13);
    // Order may rise only to 100, so of the 7 points found above just 100 - 98 = 2 are left.
    city.zhian = 98;
    city.qili = 120;  // taken from a force that drills harder
    EXPECT_EQ(calcXuncha(city, heroes), 2);
    // The result is a change, not an amount, and may be negative: 100 - 120 = -20.
    EXPECT_EQ(calcTraining(city, heroes), -20) << "drilling brings the morale back to the limit";
}

TEST_F(Government, SkillsAndSpecialitiesHelpProduction) {
    world.editHero(1).zhi(40);
    world.editHero(2).zhi(80);
    world.editBuilding(2).speciality(CITYSPEC::BINGQI).speciality(CITYSPEC::QIANG);
    world.start();
    DataCity& city = world.city(1);
    // This list is not const because calcBingzhuangWpTime sorts it in place, best zhi first: {1,
    // 2} comes back as {2, 1}. Callers that need their own order must pass a copy.
    HeroList heroes = world.heroes({1, 2});
    EXPECT_EQ(calcBingzhuangWpTime(city, WEAPON::CHONGCHE, heroes), 9);
    EXPECT_EQ(heroes, world.heroes({2, 1})) << "the cleverest leads the work";
    info(1).skillid = SKILLID::FAMING;
    info(2).skillid = SKILLID::NENGSHI;
    EXPECT_EQ(calcBingzhuangWpTime(city, WEAPON::CHONGCHE, heroes), 5);
    // The same officers need 5 in city 1 but 3 here, as only city 2 was given specialities.
    EXPECT_EQ(calcBingzhuangWpTime(world.city(2), WEAPON::CHONGCHE, heroes), 3);
    EXPECT_EQ(calcBingzhuangCost(world.city(2), *Datacenter::getWeaponInfo(WEAPON::QIANG)), 480);
    EXPECT_EQ(calcBingzhuangCost(world.city(2), *Datacenter::getWeaponInfo(WEAPON::CHONGCHE)), 1200);

    EXPECT_EQ(calcBingzhuang(city, WEAPON::JUNMA, heroes), 2000);
    EXPECT_EQ(calcBingzhuang(city, WEAPON::QIANG, heroes), 4000);
    city.weapons[WEAPON::QIANG] = city.MaxSoldier();
    EXPECT_EQ(calcBingzhuang(city, WEAPON::QIANG, heroes), 0);
    // One piece over the limit gives -1 and not 0, so a caller that adds the result to the stock
    // brings it back to the limit.
    city.weapons[WEAPON::QIANG] = city.MaxSoldier() + 1;
    EXPECT_EQ(calcBingzhuang(city, WEAPON::QIANG, heroes), -1) << "the stock falls back to its limit";
}

TEST_F(Government, FoodIsBoughtAtTheRateThatIsOffered) {
    world.editHero(2).zheng(100);
    world.start();
    DataCity& city = world.city(1);
    EXPECT_EQ(calcShijia(city), 7);
    // The test fixes how many bits are set, not which ones.
    EXPECT_EQ(std::popcount(static_cast<unsigned>(calcShangrenMask(city))), 4);

    city.shijia = 5;
    const float effect = calcTradeEffect(world.hero(2));
    EXPECT_EQ(effect, 1.14f);
    EXPECT_EQ(calcSellFood(city, 1000, effect), 182);
    // The need is rounded up so that the gold is enough: 1000 / (5 x 1.14) = 175.4 gives 176.
    EXPECT_EQ(calcBuyFoodNeed(city, 1000, effect), 176);
    // Buying and asking for the need must be inverses, or a purchase entered by food would cost
    // another sum than the same purchase entered by gold. Rounding could break this at any single
    // sum, so each one is tried; ASSERT stops at the first failure instead of reporting thousands.
    for (int gold = 0; gold < 3000; ++gold)
        ASSERT_EQ(calcBuyFoodNeed(city, calcBuyFood(city, gold, effect), effect), gold);

    // Even five soldiers need something to eat; their small share must not be cut to 0.
    EXPECT_EQ(calcArmyNeedFood(5, 1, false), 1);
    EXPECT_EQ(calcArmyNeedFood(5000, 3, true), 750);
    EXPECT_EQ(calcArmyXunsByFood(5000, 1001, false), 3);
    // An army without soldiers eats nothing, so there is no consumption to divide by, and the
    // answer is 0 turns.
    EXPECT_EQ(calcArmyXunsByFood(0, 1000, false), 0);
}

TEST_F(Government, TheSkilledOfficerIsPickedFirst) {
    world.editHero(1).zheng(60);
    world.addHero(5, 1).zheng(10).skill(SKILLID::NENGSHI);
    world.start();
    EXPECT_EQ(getTopWorkFreeHeroList(world.city(1), HEROATTR::ZHENG, true, 2), world.heroes({2, 1}));
    // Hero 5 has only 10 in zheng but the wanted skill, which goes before any attribute. The
    // places left are filled by zheng, so hero 2 stays and hero 1 drops out of the two.
    EXPECT_EQ(getTopWorkFreeHeroList(world.city(1), HEROATTR::ZHENG, true, 2, SKILLID::NENGSHI),
              world.heroes({5, 2}));
    EXPECT_EQ(getTopHero(world.heroes({2, 1}), HERO5W::WU), &world.hero(2));
    EXPECT_EQ(calcLikeCycle(10, 85), 75);
    EXPECT_EQ(calcLikeCycle(86, 10), 1);
}

TEST_F(Government, RecruitmentWeighsCharmAffinityAndLoyalty) {
    world.addHero(5, 1).unattached();
    world.addHero(6, 2).loyalty(80);
    world.editHero(2).mei(79).loyalty(80);
    world.start();
    // Equal like values take affinity out of the sums, so that just the 15 given to hero 5 weighs
    // in.
    for (const int id : {1, 2, 3, 4, 5, 6}) info(id).like = 0;
    info(5).like = 15;
    info(6).yili = info(2).yili = HEROYILI::PUTONG;
    const auto rate = [&](int recruiter, int target) {
        return calcDengyongRate(world.hero(recruiter), world.hero(target));
    };

    // Hero 3 of the other realm is not offered, though hero 4 beside him is.
    EXPECT_EQ(getDengyongDestHeroList(world.city(1)), world.heroes({5, 6, 4}));
    EXPECT_NEAR(rate(2, 5), 0.5f, kTolerance);
    EXPECT_NEAR(rate(2, 6), 0.67f, kTolerance);
    EXPECT_EQ(rate(4, 5), 0.7f);  // the computer's advantages
    EXPECT_EQ(rate(4, 2), 0.9f);
    // Hero 4 may be approached, as the list above shows, yet neither recruiter is recorded for
    // him: bestDengyongHero stays null, and its readers must allow for that.
    updateBestDengyong(world.heroes({1, 2}), world.heroes({5, 4}));
    EXPECT_EQ(world.hero(5).bestDengyongHero, &world.hero(2));
    EXPECT_EQ(world.hero(4).bestDengyongHero, nullptr);

    // The reward adds 0.2 to the 0.5 found above.
    Rewards::add(REWARDS_TYPE::ADD_DENGYONG_RATE);
    EXPECT_NEAR(rate(2, 5), 0.7f, kTolerance);
    // High loyalty shuts the door completely: at 93 the rate is 0 even with the reward in force.
    world.hero(6).zhong = 93;
    EXPECT_EQ(rate(2, 6), 0.0f);
    info(2).mei = 36;
    EXPECT_EQ(rate(2, 5), 0.1f);
    // Rewards are not part of the World, so they would stay in force for the tests that run after
    // this one.
    Rewards::clear();
}

TEST_F(Government, LoyaltyStartsByAffinityAndWearsByFidelity) {
    world.editHero(2).mei(95);
    world.addHero(5, 1).captiveFrom(2);
    world.start();
    info(1).like = 0;
    info(2).like = 50;
    info(2).yexin = 4;
    EXPECT_EQ(recalcZhong(world.hero(2)), 91);
    // With affinity switched off, the gap of 50 between hero 2 and his master no longer costs the
    // 2 points.
    world.setting().like = false;
    EXPECT_EQ(recalcZhong(world.hero(2)), 93);
    // Hating the master outweighs the rest and brings the value down to 70.
    info(2).hatehero = {1};
    EXPECT_EQ(recalcZhong(world.hero(2)), 70);

    info(2).yili = info(5).yili = HEROYILI::RONGYIBEIPAN;
    const std::tuple<int, float, int> cases[] = {{2, 0.74f, 4}, {2, 0.76f, 0}, {5, 0.79f, 5}};
    for (const auto& [hero, draw, loss] : cases) {
        // Two draws are queued, and the second decides whether loyalty falls. For hero 2 the line
        // lies between 0.74 and 0.76; the captive still loses loyalty at 0.79, and loses 5 rather
        // than 4.
        Rng::rules().forceNext({1, draw});
        EXPECT_EQ(calcZhongDec(world.hero(hero)), loss) << hero << " at " << draw;
    }
}

TEST_F(Government, TreatiesTurnOnGoldAndEloquence) {
    world.start();
    const DataHero& envoy = world.hero(2);
    const DataGroup& court = world.force(2);
    info(2).like = info(3).like = 0;
    EXPECT_EQ(calcQinshanAdd(envoy, court), 14);
    // The two sums lie 100 apart on either side of the turning point, so a small shift in the
    // formula shows up here.
    EXPECT_FALSE(calcTongmengSucc(envoy, court, 4600));
    EXPECT_TRUE(calcTongmengSucc(envoy, court, 4700));
    world.relation(1, 2).relation = 20;
    EXPECT_FALSE(calcTingzhanSucc(envoy, court, 1300));
    EXPECT_TRUE(calcTingzhanSucc(envoy, court, 1400));

    // The chance is 70 / (70 + 110) = 0.3889, so 0.38 falls inside it and 0.39 outside.
    for (const auto& [draw, debates] : {std::pair{0.38f, true}, {0.39f, false}}) {  // 70 against 70 + 40
        Rng::rules().forceNext({draw});
        EXPECT_EQ(calcShezhanRate(envoy, court), debates);
    }
    info(2).skillid = SKILLID::LUNKE;
    // The skill makes gold needless: the same plea failed with 1300.
    EXPECT_TRUE(calcTingzhanSucc(envoy, court, 0));
    // The sign is dropped and only the first digit is shown; the question marks still tell how
    // long the number is.
    EXPECT_EQ(getAbstractNumber(-3725), "3???");
}

TEST_F(Government, AGateWithoutAGovernorStillAnswersItsAlly) {
    world.addForce(3);
    world.addCity(3, {15, 15}, 3);
    world.addHero(5, 3);
    world.addGate(51, {20, 3}, 2);
    world.addHero(6, 51);
    world.setRelation(1, 2, 80, RELATIONSTATE::ALLIED);
    world.start();
    info(2).like = info(6).like = 0;
    // The governor is removed after start(), so the formula meets a building with a hero inside
    // but a null governor.
    world.building(51).setTaishou(nullptr);
    const auto chanceAt = [&](int ally) {
        return calcYuanjunSucc(world.hero(2), world.city(1), world.building(ally), world.city(3), 1000);
    };
    EXPECT_EQ(chanceAt(51), 0.0f);
    // Nothing else changes between the two calls, so the date alone turns a chance of 0 into
    // 0.6882.
    world.setting().year += 1;
    EXPECT_NEAR(chanceAt(51), 0.6882f, kTolerance);
    EXPECT_EQ(chanceAt(2), 0.0f);  // the city has plots left to develop
}

TEST_F(Government, OfficesGoByMeritAndTheComputerMindsItsIncome) {
    for (const int force : {1, 2}) {
        world.editForce(force).rank(JUEWEI::ZHOUMU);
        // Heroes 11 and 12 have the merit and heroes 21 and 22 hardly any; wu is equal, so merit
        // alone tells them apart.
        world.addHero(10 + force, force).wu(90).merit(3000);
        world.addHero(20 + force, force).wu(90).merit(100);
    }
    world.start();
    using namespace TestOffice;
    const auto players = calcAutoGuanzhi(world.force(1));
    EXPECT_EQ(players.at(General), nullptr);
    EXPECT_EQ(players.at(Colonel), &world.hero(11));
    EXPECT_EQ(players.at(Captain), &world.hero(21));

    // Written over the total that start() worked out, to make the realm poor. The computer then
    // fills the higher post and leaves the lower one empty, where the player's realm filled both.
    world.force(2).s_goldin = 30;
    const auto computers = calcAutoGuanzhi(world.force(2));
    EXPECT_EQ(computers.at(Colonel), &world.hero(12));
    EXPECT_EQ(computers.at(Captain), nullptr);

    // The title is worked out from what the force holds, not from the rank given above: one city
    // earns none, two earn the first.
    EXPECT_EQ(calcJuewei(world.force(1)), JUEWEI::NONE);
    world.city(2).setGroup(&world.force(1));
    EXPECT_EQ(calcJuewei(world.force(1)), JUEWEI::ZHOUCISHI);
}

TEST_F(Government, AHeroRecoversLessWithAgeAndWithAWorseWound) {
    world.start();
    DataHero& hero = world.hero(2);
    struct Case {
        int age, hurt_xuns, recovered;
    };
    // The ages stand on both sides of 20, 30 and 50, where the recovery drops. The last three keep
    // the age at 35 and let only the wound grow, which costs 3 more at each step.
    const Case cases[] = {{19, 0, 20}, {20, 0, 18}, {29, 0, 18}, {30, 0, 15}, {49, 0, 13},
                          {50, 0, 10}, {35, 5, 12}, {35, 20, 9}, {35, 50, 6}};
    for (const Case& c : cases) {
        info(2).byear = world.setting().year - c.age;
        hero.hurt_xuns = c.hurt_xuns;
        EXPECT_EQ(calcHpRecover(hero), c.recovered) << c.age << " " << c.hurt_xuns;
    }

    const int year = world.setting().year;
    info(2).ayear = year;
    // The year of appearance counts and the year of death does not: a hero who dies this year is
    // already gone.
    info(2).dyear = year + 1;
    EXPECT_TRUE(isTimeAppear(hero));
    info(2).dyear = year;
    EXPECT_FALSE(isTimeAppear(hero));
}

TEST_F(Government, AHomesickHeroWalksHomeAndStaysThere) {
    world.addCity(3, {15, 15}).province(2);
    world.addHero(5, 1).unattached();
    world.addHero(6, 3);
    world.start();
    for (const int id : {5, 6}) {
        info(id).born = 2;
        info(id).diyuan = DIYUAN::ZHONGSHI;
    }
    // Home is a province, not one city. Hero 5 leaves city 1 for city 2, while hero 6 is already
    // home in city 3, which was put in province 2, and null means that he stays.
    EXPECT_EQ(calcZaiyeHeroMove(world.hero(5)), &world.city(2));
    EXPECT_EQ(calcZaiyeHeroMove(world.hero(6)), nullptr);
    info(6).diyuan = DIYUAN::SUIJIYINGBIAN;
    EXPECT_EQ(calcZaiyeHeroMove(world.hero(6)), &world.city(2));
}

TEST_F(Government, ASonIsGivenANameOnlyFromThoseInThePlayersLanguage) {
    world.start();
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, as the language changes below
    const std::string usual = Translate::Language();
    Translate::setLanguage("kr");
    info(3).lnames.set("kr", "앙");  // the others' given names are written in Chinese alone
    // The pool is built from the names and the language of this moment, so it must be collected
    // again after either changes.
    Datacenter::CollectLastNames();
    // A draw of 1.0 is included because a plain product with the pool's size would then point one
    // past its end.
    for (const float draw : {0.0f, 0.5f, 1.0f}) {
        Rng::rules().forceNext({draw});
        EXPECT_EQ(Datacenter::GetRandomLastName(), "앙") << draw;
    }
    info(3).lnames.set("kr", "");
    Datacenter::CollectLastNames();
    EXPECT_EQ(Datacenter::GetRandomLastName(), "?");
    // The language is shared by the whole program, so it is put back for the tests that follow.
    Translate::setLanguage(usual);
}

TEST_F(Government, ASonTakesAfterHisFatherAndSurvivesASave) {
    world.addHero(5, 1).female().spouse(2);
    world.editHero(2).info([](HeroInfo& father) {
        father.fnames = {{"zh", "曹"}, {"en", "Cao"}};
        father.byear = World::kStartYear - 45;
    });
    world.start();
    // The chance for this couple lies between 0.15 and 0.17.
    for (const auto& [draw, born] : {std::pair{0.15f, true}, {0.17f, false}}) {
        Rng::rules().forceNext({draw});
        EXPECT_EQ(HasNewBaby(world.hero(2)), born);
    }

    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, as the language changes below
    const std::string usual = Translate::Language();
    Translate::setLanguage("en");
    // With one given name for everybody, the name below does not depend on the order of the pool.
    for (const int id : {1, 2, 3, 4, 5}) info(id).lnames.set("en", "Ang");
    Datacenter::CollectLastNames();
    Rng::rules().forceAll(1);
    // Only the id is kept, since reloading replaces the records and a reference taken here would
    // dangle.
    const int id = GenBaby(world.hero(2), &world.hero(5)).id;
    world.saveAndReload();
    const DataHero& son = world.hero(id);
    EXPECT_EQ(son.Name(), "Cao Ang");
    EXPECT_EQ(son.FaceId(), "def:1");
    EXPECT_EQ(son.Wu(), 78);
    EXPECT_EQ(calcHeroAge(son), 18);
    // The father's list must point to the reloaded son, so this also checks that family links are
    // tied again after loading.
    EXPECT_EQ(world.hero(2).childrenlist, world.heroes({id}));
    Translate::setLanguage(usual);
}

}  // namespace
