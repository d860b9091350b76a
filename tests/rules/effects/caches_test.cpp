// What the game keeps for quick reading, the totals of forces and the values of armies, stays true after the
// writes that change what it is computed from.
#include "effects_fixture.h"
#include "rules/effects/growth.h"
#include "rules/effects/items.h"
#include "rules/effects/offices.h"
#include "rules/effects/workshops.h"
#include "rules/formulas/totals.h"
#include "setup/consistency.h"
#include "support/test_rules.h"

using namespace LogicHelper;
using CONST::WEAPON;
using CONST::WEAPONCAP;
using CONST::WEAPONTYPE;

TEST_F(Effects, NoWriteLeavesATotalOrAnArmyStale) {
    world.editBuilding(1).gold(1000).food(1000).soldiers(1000).order(100).income(400, 400);
    world.editHero(2).tong(60).wu(60).aptitude(WEAPONTYPE::QIANG, WEAPONCAP::C);
    world.addArmy(1, {7, 8}, {2}).weapon(WEAPON::QIANG).soldiers(3000);
    world.addItem(1).gives(CONST::ITEMATTR::HERO_ADD_TONG, 10);
    world.start();
    DataCity& city = world.city(1);
    DataHero& officer = world.hero(2);

    // The writes run in this order on one world and build on each other: gold goes from 1000 to
    // 1500, the office is given before the throne and the vacating take it away, and the item is
    // taken before it is given up. Moving an entry can turn a later one into a write that changes
    // nothing.
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"gold", [&] { city.setGold(city.gold + 500); }},
        {"food", [&] { city.setFood(city.food - 300); }},
        {"soldiers", [&] { city.setSoldier(city.soldier + 700); }},
        {"a weapon", [&] { city.setStock(WEAPON::QIANG, city.stockOf(WEAPON::QIANG) + 100); }},
        {"public order, and with it the income", [&] { city.setZhian(60); }},
        {"an office", [&] { doApplyGuanzhi(world.force(1), {{TestOffice::Marshal, &officer}}); }},
        {"the office given up for the throne", [&] { enthrone(world.force(1), officer); }},
        {"no office", [&] { vacateAllOffices(world.force(1)); }},
        {"a technique", [&] { doAddTech(world.force(1), CONST::TECHID::JUNMA_L2); }},
        {"an attribute grown", [&] { AddH5Exp(officer, CONST::HERO5W::TONG, 1000); }},
        {"an aptitude grown", [&] { AddWPExp(officer, WEAPONTYPE::QIANG, 300); }},
        {"an item taken", [&] { itemJoin(world.item(1), officer); }},
        {"an item given up", [&] { itemLeave(world.item(1)); }},
    };
    DataHelper::updateMetadata();
    // The caches must agree before the first write, otherwise a fault in the setup would be blamed
    // on the gold.
    ASSERT_EQ(Datacenter::check_caches(), 0) << testing::PrintToString(log.warnings);
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        // Drops what earlier rounds logged, so a failure prints the warnings of this write alone.
        log.warnings.clear();
        world.run(write);
        EXPECT_EQ(Datacenter::check_caches(), 0) << testing::PrintToString(log.warnings);
        DataHelper::updateMetadata();  // a mark left by one write must not cover the next
    }
}

TEST_F(Effects, TheCheckOfTheCachesLeavesAForceThatAwaitsItsCountAsItWas) {
    world.start();
    DataGroup& force = world.force(1);
    world.city(1).setGold(world.city(1).gold + 500);
    // Read after the write but before the check, while the force is still marked for a recount.
    // The check has to skip such a force without counting it itself: clearing the mark or
    // refreshing the total would make a mere check alter the game.
    const int counted = force.s_gold;

    EXPECT_EQ(Datacenter::check_caches(), 0);
    EXPECT_TRUE(force.dirty);
    EXPECT_EQ(force.s_gold, counted);
}
