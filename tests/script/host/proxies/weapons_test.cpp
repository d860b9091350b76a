// Weapon stocks, cargo and aptitudes, reached by key.
#include "script/host/proxies/records_world.h"

namespace {

using CONST::WEAPON;

class Weapons : public RecordsTest {
protected:
    // Stocks, cargo and aptitudes are set before open(), and the script variables made here keep
    // their objects for the whole test.
    Weapons() {
        world.editBuilding(1).stock(WEAPON::QIANG, 900).stock(WEAPON::LOUCHUAN, 1);
        world.addArmy(3, {8, 8}, {1}).transport();
        world.editHero(1).aptitude(CONST::WEAPONTYPE::JUNMA, CONST::WEAPONCAP::A);
        open();
        run("var w = Story.GetBuilding(1).weapons; var cargo = Story.GetArmy(3).trans;"
            "var caps = Story.GetHero(1).weaponcaps;");
    }
};

TEST_F(Weapons, AWriteAddsToTheStockWithinTheBuildingsLimit) {
    const int limit = world.city(1).MaxSoldier();
    // Assignment adds: 900 + 500 = 1400, cut to the limit if that is lower.
    EXPECT_EQ(run("w.qiang = 500; w.qiang;"), std::to_string(std::min(1400, limit)));
    // The keys 2, '2' and qiang reach one stock, and a negative amount takes away from it.
    EXPECT_EQ(run("w[2] = -500; w['2'];"), std::to_string(std::min(1400, limit) - 500));
    EXPECT_EQ(run("w.qiang = " + std::to_string(limit) + "; w.qiang;"), std::to_string(limit));
    EXPECT_EQ(run("w.qiang = -2000000; w.qiang;"), "0");
    EXPECT_EQ(world.city(1).stockOf(WEAPON::QIANG), 0);
}

TEST_F(Weapons, TheShipsHaveTheKeysTenAndEleven) {
    // Scripts find LOUCHUAN under key 10, which holds the 1 set in the constructor, and doujian
    // under 11.
    EXPECT_EQ(run("[w[10], w.louchuan, w['11'], w.doujian];"), "[1, 1, 0, 0]");
    EXPECT_EQ(run("[w[12], w.jian];"), "[undefined, undefined]");
    // A key that is no weapon becomes an ordinary property of the object and leaves the stocks
    // alone.
    EXPECT_EQ(run("w[12] = 'mine'; [w[12], w.qiang];"), "[mine, 900]");
}

TEST_F(Weapons, ABadAmountChangesNothing) {
    EXPECT_THAT(run("w.qiang = 'many';"), testing::StartsWith("error:"));
    EXPECT_THAT(run("w.qiang = {};"), testing::StartsWith("error:"));
    EXPECT_EQ(world.city(1).stockOf(WEAPON::QIANG), 900);
}

TEST_F(Weapons, TheTextNamesTheKindsInTheStocksOrder) {
    world.city(1).weapons = {{WEAPON::QIANG, 100}, {WEAPON::LOUCHUAN, 3}};
    // The text prints LOUCHUAN as 11, not as its script key 10, and keeps a comma after the last
    // entry.
    EXPECT_EQ(run("var t = '' + w; t;"), R"({"2":100,"11":3,})");
    EXPECT_THAT(run("w.ji;"), testing::StartsWith("error:"));  // the stock keeps no halberds
}

TEST_F(Weapons, ATransportCarriesOneEngineOfAKind) {
    // Cargo has limits of its own: 3 engines are cut to 1, and 20000 to 15000.
    EXPECT_EQ(run("cargo.toushi = 3; cargo.qiang = 20000; [cargo.toushi, cargo.qiang];"), "[1, 15000]");
    EXPECT_EQ(world.army(3).trans->weapons.at(WEAPON::TOUSHI), 1);
    EXPECT_EQ(run("var same = Story.GetArmy(3).trans == cargo; same;"), "True");
}

TEST_F(Weapons, AptitudesAreReadAndWrittenByWeaponType) {
    EXPECT_EQ(run("[caps[3], caps['0']];"), "[3, 1]");
    EXPECT_EQ(run("caps[0] = 4; caps[0];"), "4");
    EXPECT_EQ(world.hero(1).wpcap[0], 4);
    // Aptitudes are not clamped as stocks are. A name, an unknown index or a grade just outside 1
    // to 4 is an error, and the 4 written before stays.
    for (const char* bad : {"caps.junma;", "caps[9];", "caps[-1];", "caps[0] = 5;", "caps[0] = 0;"})
        EXPECT_THAT(run(bad), testing::StartsWith("error:")) << bad;
    EXPECT_EQ(world.hero(1).wpcap[0], 4);
}

}  // namespace
