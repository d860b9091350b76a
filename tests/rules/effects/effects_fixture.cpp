/*
 * Builds the small realm of three forces on which the effect tests act, and checks that an effect
 * has left it consistent. The check first looks at each hero's links, then runs the game's own
 * database check, and last turns the records into text, saves, reloads and compares. The text is
 * needed because the reload replaces the records. For the same reason, a test that goes on after
 * the check must look its records up again.
 */
#include "effects_fixture.h"

#include "base/json_fields.h"
#include "base/lists.h"
#include "rules/effects/hero_moves.h"
#include "setup/consistency.h"
#include "state/records/record_json.h"

namespace {

// One line for each record, with the rolls that are rebuilt on loading.
std::vector<std::string> describe(const DataSave& game) {
    std::vector<std::string> lines;
    for (const DataGroup* force : game.groups) lines.push_back(toJsonText(*force));
    for (const DataHero* hero : game.heros) lines.push_back(toJsonText(*hero));
    for (const DataArmy* army : game.armys)
        lines.push_back(toJsonText(*army) + toText(army->fululist.size()));
    for (const DataTask* task : game.tasks) lines.push_back(toJsonText(*task));
    for (const DataSheshi* facility : game.sheshis) lines.push_back(toJsonText(*facility));
    for (const DataBuilding* building : Datacenter::getBuildings()) {
        lines.push_back(toJsonText(*building) +
                        strFormat(" serving {0}, free {1}, captive {2}", building->herolist.size(),
                                  building->zaiyeherolist.size(), building->fululist.size()));
    }
    return lines;
}

void expectSettled(const DataHero& hero) {
    SCOPED_TRACE(hero.DebugName());
    EXPECT_FALSE(hero.curarmy && hero.curarmy->removed());
    EXPECT_FALSE(hero.subgroup && hero.subgroup->removed());
    // Free men, prisoners and robbers need no home building, so the rest applies to serving
    // officers.
    if (!hero.isWork() || hero.isRobber()) return;

    const DataBuilding* home = LogicHelper::homeOf(hero);
    // Ends this function for the one hero, as the lines below dereference the home.
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->herolist.contains(hero.id));
    EXPECT_EQ(home->subgroup, hero.subgroup);
    // An officer away from home must be with an army or on a task, otherwise nothing would ever
    // bring him back.
    EXPECT_TRUE(hero.isCurInSourceSheshi() || hero.curarmy || hero.task);
}

}  // namespace

Effects::Effects() {
    world.addTwoRealms();
    world.addCity(3, {24, 22}).owner(2, 2);
    world.addHero(5, 3);
    world.addHero(6, 3);
    // The force has to exist before city 4 can name it as its owner.
    world.addForce(3);
    world.addCity(4, {5, 22}, 3);
    world.addHero(7, 4);
}

void Effects::expectSound() {
    for (const DataHero* hero : world.game().heros) expectSettled(*hero);
    // Warnings given by the tested effect itself are allowed and dropped here. Errors are never
    // cleared, so one logged at any time since the fixture was built, or during the reload, fails
    // the last expectation.
    log.warnings.clear();
    Datacenter::check_db();
    EXPECT_THAT(log.warnings, IsEmpty());

    const std::vector<std::string> before = describe(world.game());
    world.saveAndReload();
    EXPECT_THAT(describe(world.game()), testing::ContainerEq(before));
    EXPECT_THAT(log.errors, IsEmpty());
}
