/*
 * Checks the values that calcArmyAttr derives for an army from its officers, weapon, skills and
 * techniques, and the number of soldiers a city can equip. Tests describe heroes and army first,
 * start the world and then call computed(), which works out army 1 afresh and hands back the live
 * record. Later cases change that record, a hero or the force directly and compute again, since
 * the derived values do not follow by themselves. A script can be plugged in to replace the
 * result.
 */
#include "rules/formulas/army_attributes.h"

#include <gmock/gmock.h>

#include "ports/plug.h"
#include "ports/script.h"
#include "support/world.h"

namespace {

using namespace CONST;
using testing::ElementsAre;

class ArmyAttributes : public testing::Test {
protected:
    ArmyAttributes() { world.addTwoRealms(); }

    // Returns the army itself and not a copy, so a reference kept from an earlier call shows the
    // values of the latest one.
    DataArmy& computed() {
        DataHelper::calcArmyAttr(world.army(1));
        return world.army(1);
    }

    World world;
};

TEST_F(ArmyAttributes, AptitudeAndEliteTrainingCountOnLandOnly) {
    world.editForce(1).techs({TECHID::JI_L4});
    world.editHero(1).tong(75).wu(50).aptitude(WEAPONTYPE::JI, WEAPONCAP::B);
    world.addArmy(1, {12, 4}, {1}).weapon(WEAPON::JI);
    world.start();
    const DataArmy& army = computed();
    EXPECT_EQ(army.atk_l, 40);  // 0.8 x 0.5 x (90 + 10)
    EXPECT_EQ(army.def_l, 72);  // 0.8 x 0.75 x (110 + 10)
    // Divided by the leader's 0.5 and 0.75, both water values come to 60. The land values do not
    // share such a base, as aptitude, weapon and training enter there.
    EXPECT_EQ(army.atk_w, 30);
    EXPECT_EQ(army.def_w, 45);
    EXPECT_THAT(army.zhanfaId_l,
                ElementsAre(ZHANFAID::XIONGSHOU, ZHANFAID::ID_INVALID, ZHANFAID::ID_INVALID));
    // The third tactic has no valid id, yet its info pointer must be set, so that readers of the
    // slot need no null check.
    EXPECT_NE(army.zhanfaInfo_l[2], nullptr);

    world.army(1).wp_l = WEAPON::JIAN;
    EXPECT_EQ(computed().atk_l, 21);  // 0.6 x 0.5 x 70
}

// Hero 1 leads with zhi 50, and hero 5 with 91 counts before hero 2 with 60. The gap is 41: a
// quarter of it gives 60, hatred gives nothing, liking gives half and so 70, and kinship all of
// it, 91.
TEST_F(ArmyAttributes, TheBetterLieutenantDrawsTheLeaderAsFarAsTheyGetOn) {
    world.editHero(1).zhi(50);
    world.editHero(2).zhi(60);
    world.addHero(5, 1).zhi(91);
    world.addArmy(1, {12, 4}, {2, 5, 1});
    world.start();
    HeroInfo& partner = *world.hero(5).heroinfo;
    EXPECT_EQ(computed().zhi, 60);
    partner.hatehero = {1};
    EXPECT_EQ(computed().zhi, 50);
    // Earlier settings are left in place on purpose: liking outweighs the hatred still recorded,
    // and the shared faid outweighs both.
    partner.likehero = {1};
    EXPECT_EQ(computed().zhi, 70);
    partner.faid = 1;
    EXPECT_EQ(computed().zhi, 91);
    world.hero(1).heroinfo->zhi = 100;
    EXPECT_EQ(computed().zhi, 91);
}

// The five best values come from two heroes, and of their two skills only JILI appears among the
// buffs. 500 gold is just enough for canShezhi; 499 is not.
TEST_F(ArmyAttributes, EachBestValueComesFromItsOwnBestHero) {
    world.editHero(1).attributes(90, 10, 10, 10, 10).skill(SKILLID::ZHUCHENG);
    world.editHero(2).attributes(10, 81, 82, 83, 84).skill(SKILLID::JILI);
    world.addArmy(1, {12, 4}, {1, 2}).gold(500);
    world.start();
    const DataArmy& army = computed();
    EXPECT_THAT((std::array{army.bestTong, army.bestWu, army.bestZhi, army.bestZheng, army.bestMei}),
                ElementsAre(90, 81, 82, 83, 84));
    EXPECT_EQ(army.devspeed, 210);  // (50 + 55) x 2
    EXPECT_THAT(army.buflist, ElementsAre(testing::Field(&BufInfo::skill, SKILLID::JILI)));
    EXPECT_TRUE(army.canShezhi);
    world.army(1).gold = 499;
    EXPECT_FALSE(computed().canShezhi);
}

TEST_F(ArmyAttributes, Movement) {
    struct Case {
        ARMYTYPE type;
        WEAPON weapon;
        SKILLID skill;
        std::vector<TECHID> techs;
        int land, water;
    };
    using enum ARMYTYPE;
    const Case cases[] = {
        {BATTLE, WEAPON::JIAN, SKILLID::QIANGXING, {}, 25, 16},
        {BATTLE, WEAPON::JUNMA, SKILLID::QIANGXING, {}, 28, 16},
        {BATTLE, WEAPON::JUNMA, SKILLID::CHANGQU, {TECHID::JUNMA_L4}, 37, 16},
        {BATTLE, WEAPON::NU, SKILLID::CAOTUO, {TECHID::JUNMA_L2, TECHID::JI_L4}, 24, 20},
        {BATTLE, WEAPON::TOUSHI, SKILLID::QIANGXING, {TECHID::QIANGHUACHEZHOU}, 20, 16},
        {TRANS, WEAPON::JIAN, SKILLID::BANYUN, {TECHID::MUNIULIUMA, TECHID::JUNMA_L2}, 33, 29},
    };
    world.addArmy(1, {12, 4}, {1});
    world.start();
    // One army serves all cases, so each has to overwrite type, weapon, skill and techniques
    // completely. The difference of addresses gives the index of the failing case.
    for (const Case& c : cases) {
        world.army(1).type = c.type;
        world.army(1).wp_l = c.weapon;
        world.hero(1).heroinfo->skillid = c.skill;
        world.force(1).techs = c.techs;
        EXPECT_EQ(computed().yidong_l, c.land) << "case " << &c - cases;
        EXPECT_EQ(computed().yidong_w, c.water) << "case " << &c - cases;
    }
}

// The officer is removed after the start, which leaves an empty hero list. The calculation must
// cope with having no leader: attack drops to 0 and the pace stays at 20.
TEST_F(ArmyAttributes, AnArmyWithoutOfficersCannotFightButKeepsItsPace) {
    world.addArmy(1, {12, 4}, {2});
    world.start();
    world.army(1).removeHero(world.hero(2));
    EXPECT_EQ(computed().atk_l, 0);
    EXPECT_EQ(computed().yidong_l, 20);
}

// The script's answer replaces the whole set and is not merged in. It fills two fields, so def_l
// becomes 0 with the rest; mp_w arrives as yidong_w.
TEST_F(ArmyAttributes, TheScriptHasTheLastWord) {
    struct Script : ports::ScriptPort {
        std::optional<ports::ArmyAttributes> Handle_CalcArmyAttr(int) override {
            return {{.atk_l = 80, .mp_w = 9}};
        }
    } script;
    world.addArmy(1, {12, 4}, {2});
    world.start();
    // Declared after the script and therefore destroyed before it, so the plug does not outlive
    // what it refers to.
    const ports::Plug<ports::ScriptPort> plug(script);
    EXPECT_EQ(computed().atk_l, 80);
    EXPECT_EQ(computed().yidong_w, 9);
    EXPECT_EQ(computed().def_l, 0);
}

// 1200 spears arm 1200 men, but a single TOUSHI does not hold the number down to 1.
TEST_F(ArmyAttributes, OnlyHandWeaponsLimitTheSoldiersWhoSetOut) {
    world.editBuilding(1).stock(WEAPON::QIANG, 1200).stock(WEAPON::TOUSHI, 1);
    world.start();
    EXPECT_EQ(DataHelper::calcCanUseMaxSoldier(world.city(1), WEAPON::QIANG, world.heroes({2})), 1200);
    EXPECT_EQ(DataHelper::calcCanUseMaxSoldier(world.city(1), WEAPON::TOUSHI, world.heroes({2})), 5000);
}

}  // namespace
