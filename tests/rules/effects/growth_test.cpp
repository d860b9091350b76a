// Experience, relations and family ties.
#include "rules/effects/growth.h"

#include "effects_fixture.h"
#include "rules/effects/family.h"
#include "rules/effects/relations.h"

using namespace LogicHelper;

// The 350 points carry the total from 980 to 1330, past 1000, 1100, 1200 and 1300, so the
// attribute gains 4 and one message covers them all.
TEST_F(Effects, EveryHundredPointsOfExperienceRaiseAnAttribute) {
    world.start();
    DataHero& hero = world.hero(2);
    hero.h5wexp[2] = 980;

    world.run([&] { AddH5Exp(hero, CONST::HERO5W::ZHI, 350); });
    EXPECT_EQ(hero.zhi_add, 4);
    EXPECT_THAT(shown("msgbox"), ElementsAre("MSG.HERO_ATTR_GROW"));

    // With attchange off the experience must stay at 1330: the same 350 points neither add up nor
    // raise anything.
    world.setting().attchange = false;
    world.run([&] { AddH5Exp(hero, CONST::HERO5W::ZHI, 350); });
    EXPECT_EQ(hero.h5wexp[2], 1330);
}

// Starting from 120, 40 points make 160 and leave wpcap at 3, while 90 more make 250 and lift it
// to 4. The 500 points for JIAN must add no second message.
TEST_F(Effects, AptitudeRisesOnlyPastWhatTheHeroHasAlready) {
    world.editHero(2).aptitude(CONST::WEAPONTYPE::JI, CONST::WEAPONCAP::A);
    world.start();
    DataHero& hero = world.hero(2);
    hero.wpexp[1] = 120;

    world.run([&] { AddWPExp(hero, CONST::WEAPONTYPE::JI, 40); });
    EXPECT_EQ(hero.wpcap[1], 3);
    world.run([&] { AddWPExp(hero, CONST::WEAPONTYPE::JI, 90); });
    EXPECT_EQ(hero.wpcap[1], 4);
    world.run([&] { AddWPExp(hero, CONST::WEAPONTYPE::JIAN, 500); });
    EXPECT_THAT(shown("msgbox"), ElementsAre("MSG.HERO_WPCAP_GROW"));
}

// Between forces 2 and 3 the full 5 is taken, 41 to 36. Where force 1 is a party half of it
// counts, 2.5 cut to 2, so 41 becomes 39. Force 99 does not exist and must leave neither a box nor
// a list entry.
TEST_F(Effects, ThePlayersRelationsChangeByHalfAndOnlyHisInterruptHim) {
    world.setRelation(1, 2, 41);
    world.setRelation(2, 3, 41);
    world.start();

    world.run([&] {
        RelationChange(2, 3, -5);
        RelationChange(1, 2, -5);
        RelationChange(1, 99, -5);
    });

    EXPECT_EQ(world.relation(2, 3).relation, 36);
    EXPECT_EQ(world.relation(1, 2).relation, 39);
    EXPECT_EQ(shown("msgbox").size(), 1u);
    EXPECT_EQ(shown("addMsgItem").size(), 2u);
}

// The oath and the marriage together take 1000 of the 1200 points. Kinship is stored per hero, so
// brlist of hero 3 names the other two sworn brothers and not himself.
TEST_F(Effects, OathsAndMarriagesArePaidForAndLast) {
    world.editForce(2).points(1200);
    world.editHero(6).female().skill(CONST::SKILLID::NEIZHU);
    world.start();

    world.run([&] {
        doJieyi(world.force(2), world.heroes({3, 4, 5}));
        doJieyin(world.force(2), world.hero(5), world.hero(6));
    });

    expectSound();
    EXPECT_EQ(world.force(2).sp, 200);
    EXPECT_EQ(world.hero(3).brlist, world.heroes({4, 5}));
    EXPECT_EQ(world.hero(6).wiid, 5);
    EXPECT_EQ(world.hero(5).Sum5W(), 355);
}

// Hero 10 takes over the 77 of hero 4 exactly and raises no box. Hero 8 is a prisoner taken from
// force 2, so whoever follows him must end up without a force.
TEST_F(Effects, AFollowerSharesHisPatronsLoyaltyButNeverHisPrison) {
    world.editHero(4).loyalty(77);
    world.addHero(8, 1).captiveFrom(2);
    for (int id : {9, 10, 11}) world.addHero(id, 4).unattached();
    world.start();

    world.run([&] {
        heroFollow(world.hero(9), world.hero(1));
        babyHeroFollow(world.hero(10), world.hero(4));
        heroFollow(world.hero(11), world.hero(8));
    });

    EXPECT_EQ(world.hero(9).zhong, 128);
    EXPECT_EQ(world.hero(10).zhong, 77);
    EXPECT_EQ(world.hero(11).group, nullptr);
    EXPECT_THAT(shown("msgbox"), ElementsAre("MSG.HERO_FOLLOW"));
    expectSound();
}
