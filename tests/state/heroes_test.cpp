/*
 * Checks the figures and ties of heroes: attributes under wounds and items, scores, sworn
 * brothers, offices, and their rank within an army. Tests in the Heroes fixture alter a world of
 * two realms before world.start() and then question the live objects, so an edit meant to shape
 * the set-up belongs before that call. The free hero's test needs no world and uses a bare
 * DataHero.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "support/world.h"

using namespace CONST;

namespace {

struct Heroes : testing::Test {
    Heroes() { world.addTwoRealms(); }
    World world;
};

TEST_F(Heroes, WoundsScaleAttributesInSinglePrecision) {
    world.editHero(2).wu(80).with([](DataHero& hero) { hero.wu_add = 5; });
    world.addItem(1).gives(ITEMATTR::HERO_ADD_WU, 10).heldBy(2);
    world.start();
    DataHero& hero = world.hero(2);
    EXPECT_EQ(hero.WuUI(), "<color=#00ffffff>95</color>");

    // The healthy value is 80 + 5 + 10 = 95. The results fit 95 times 0.8, 0.6 and 0.4, rounded
    // up. In float, 95 * 0.6f lands a hair above 57 and so becomes 58; double arithmetic would
    // give 57. The turns chosen sit on both sides of the steps at 10 and 40.
    for (const auto& [turns, wu] : {std::pair{10, 76}, {11, 58}, {40, 58}, {41, 38}}) {
        hero.setHurtXuns(turns);
        EXPECT_EQ(hero.Wu(), wu) << turns;
    }
    EXPECT_EQ(hero.WuUI(), "<color=#ff0000ff>38</color>");
}

TEST_F(Heroes, OnlyItemsInEffectCountAndTheBestOfThem) {
    world.rules().skill[SKILLID{500}].attr.subskills = {SKILLID::BAWANG};
    world.editHero(2).office(TestOffice::Marshal);
    world.addItem(1).gives(ITEMATTR::HERO_ADD_TONG, 5).heldBy(2);
    world.addItem(2).gives(ITEMATTR::HERO_ADD_TONG, 8).gives(ITEMATTR::SKILL_ADD, 500).heldBy(2);
    world.start();
    const DataHero& hero = world.hero(2);

    EXPECT_EQ(hero.Tong(), 70 + 5 + 5);
    EXPECT_TRUE(hero.hasItem(2));
    EXPECT_FALSE(hero.hasSkill(SKILLID::BAWANG));

    hero.heroinfo->itemactives = 2;
    // Item 2's 8 takes the place of item 1's 5 instead of adding to it, giving 83 and not 88; the
    // other 5 comes with the office. The skill arrives indirectly, as a subskill of the item's
    // skill 500. Before this, the hero held item 2 without any effect from it.
    EXPECT_EQ(hero.Tong(), 70 + 5 + 8);
    EXPECT_TRUE(hero.hasSkill(SKILLID::BAWANG));
}

TEST_F(Heroes, Scores) {
    world.editForce(1).techs({TECHID::JI_L4});
    world.editHero(2).wu(96).aptitude(WEAPONTYPE::JI, WEAPONCAP::A).aptitude(WEAPONTYPE::NU, WEAPONCAP::A);
    world.start();
    const DataHero& hero = world.hero(2);

    EXPECT_EQ(hero.CalcAttackScore(WEAPON::JI), 96 * 4 * 90 * 2);
    EXPECT_EQ(hero.CalcAttackScore(WEAPON::CHONGCHE), 96 * 70 * 2);
    EXPECT_EQ(hero.CalcDefendScore(WEAPON::JIAN), 70 * 1 * 70);
    EXPECT_EQ(hero.getStrongWeaponType(), WEAPONTYPE::JI);
    EXPECT_EQ(world.hero(1).getStrongWeaponType(), WEAPONTYPE::JIAN);
    EXPECT_EQ(hero.CalcPkScore(), 6);
    EXPECT_EQ(world.hero(3).CalcPkScore(), 3);  // a master
    EXPECT_EQ(world.hero(4).CalcPkScore(), 2);
}

TEST_F(Heroes, ABrotherhoodHasAtMostFourMembers) {
    for (const int id : {5, 6, 7, 8}) world.addHero(id, 1).swornTo(1);
    world.start();

    // Hero 1 counts as one of the four, so three places are left and hero 8, the last to swear,
    // gets none.
    EXPECT_EQ(world.hero(1).brlist, world.heroes({5, 6, 7}));
    EXPECT_TRUE(world.hero(5).familyOf(world.hero(7)));
    EXPECT_FALSE(world.hero(5).familyOf(world.hero(2)));
    EXPECT_TRUE(world.hero(1).isOlderBrotherOf(world.hero(5)));
    EXPECT_FALSE(world.hero(5).isOlderBrotherOf(world.hero(1)));
}

TEST(FreeHero, HearsAForceAgainAtTheSixthTurn) {
    DataHero hero;
    hero.state = HEROSTATE::ZAIYE;
    hero.setDengyongDeny(3);
    // Five turns leave the refusal standing and the sixth lifts it. It concerns force 3 alone.
    for (int turn = 0; turn < 5; ++turn) hero.doDecreaseDengyongDeny();
    EXPECT_TRUE(hero.inDengyongDeny(3));
    EXPECT_FALSE(hero.inDengyongDeny(4));
    hero.doDecreaseDengyongDeny();
    EXPECT_FALSE(hero.inDengyongDeny(3));
}

TEST_F(Heroes, OfficesFollowRankAndHaveOneHolder) {
    world.editForce(1).rank(JUEWEI::WANG);
    world.addHero(5, 1);
    world.start();
    DataGroup& force = world.force(1);

    EXPECT_FALSE(force.isGuanzhiAvalid(TestOffice::Chancellor));
    EXPECT_TRUE(force.isGuanzhiAvalid(TestOffice::Marshal));
    EXPECT_FALSE(world.force(2).isGuanzhiAvalid(TestOffice::Colonel));
    EXPECT_TRUE(world.force(2).isGuanzhiAvalid(TestOffice::Captain));

    force.setGuanzhi(world.hero(2), TestOffice::Captain);
    // Taking the second office frees the first, which is why hero 5 can become Captain without an
    // error.
    force.setGuanzhi(world.hero(2), TestOffice::Marshal);
    force.setGuanzhi(world.hero(5), TestOffice::Captain);
    EXPECT_EQ(force.m_guanzhimap.at(TestOffice::Captain), &world.hero(5));

    Log::Capture log;
    // The old office is given up before the new one proves to be taken, so hero 5 ends with none.
    // The Captain entry stays in the map with a null holder.
    force.setGuanzhi(world.hero(5), TestOffice::Marshal);
    EXPECT_THAT(log.errors, testing::ElementsAre("1:Hero1 guanzhi already exist:2:Hero2"));
    EXPECT_EQ(world.hero(5).guanzhiid, GUANZHI::NONE);
    EXPECT_EQ(force.m_guanzhimap.at(TestOffice::Captain), nullptr);
}

TEST_F(Heroes, AnArmyRanksThemAndTakesItsLimitFromTheBest) {
    world.addHero(5, 1).merit(900).wu(92);
    world.addHero(6, 1).office(TestOffice::Captain).wu(92);
    world.addHero(7, 1).office(TestOffice::Colonel);
    world.addArmy(1, {12, 8}, {2, 5, 6, 7});
    world.start();
    DataArmy& army = world.army(1);

    EXPECT_EQ(army.herolist, world.heroes({7, 6, 5, 2}));
    EXPECT_EQ(army.heroidlist, (std::vector{2, 5, 6, 7}));
    // Heroes 5 and 6 tie at 92, and the one who ranks higher is chosen.
    EXPECT_EQ(army.getTopHero(HERO5W::WU), &world.hero(6));
    army.setSoldier(20000);
    EXPECT_EQ(army.soldier, 8000);

    army.setHerolist(world.heroes({7, 1}));
    army.SortHero();
    // Hero 1 goes ahead of the Colonel, and the limit follows the new first hero from 8000 up to
    // 10000.
    EXPECT_EQ(army.herolist, world.heroes({1, 7}));
    EXPECT_EQ(army.MaxSoldier(), 10000);
}

}  // namespace
