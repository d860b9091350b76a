// The Story's members that raise and raze facilities, raise, destroy and weigh armies, and end tasks.
#include "rules/formulas/battle_damage.h"
#include "script/host/proxies/records_world.h"
#include "state/map/hex.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/lookups.h"
#include "turn/tasks/domestic.h"

namespace {

namespace SHESHITYPE = CONST::SHESHITYPE;

class StoryWorks : public RecordsTest {
protected:
    // The terrain and the facility are set before open(), which is called here so that the tests
    // can run scripts straight away. The facility gets id 1000.
    StoryWorks() {
        world.paint(CONST::TERRAIN::CHUAN, {20, 3});
        world.addFacility(SHESHITYPE::ZHEN, {10, 12}, 1);
        open();
    }

    // Gives the id of the new army as text, or "0" if it was refused.
    std::string addArmy(const std::string& description) {
        return run("Story.DoAddArmy(" + description + ");");
    }
};

TEST_F(StoryWorks, AFacilityStandsFinishedWhereTheScriptPutsIt) {
    EXPECT_EQ(run("var camp = Story.AddFacility(5, 2, {x: 12, y: 8}); [camp.groupid, camp.comp, camp.xy.x];"),
              "[2, True, 12]");  // army 1 stands there
    const DataSheshi& camp = world.facilityAt({12, 8});
    EXPECT_TRUE(camp.comp);
    // The tile must point back to the facility, or the map and the table of facilities would
    // disagree.
    EXPECT_EQ(world.tile({12, 8}).sheshiid, camp.id);
}

TEST_F(StoryWorks, AFacilityIsRefusedWhereItCannotStand) {
    // The cases rely on the fixture: {20, 3} was painted as CHUAN, and facility 1000 stands on
    // {10, 12}.
    const std::pair<const char*, const char*> refusals[] = {
        {"Story.AddFacility(1, 1, {x: 14, y: 14})", "not allowed add a facility with type=1"},
        {"Story.AddFacility(77, 1, {x: 14, y: 14})", "no such a facility with type=77"},
        {"Story.AddFacility(5, 1, {x: 14, y: 40})", "xy=[14,40] out of map"},
        {"Story.AddFacility(5, 1, {x: 20, y: 3})",
         "facility(5) must set on a movable terrain. but on terrain=CHUAN"},
        {"Story.AddFacility(5, 1, {x: 10, y: 12})", "facility(5) cannot stand on facility=1000"},
    };
    for (const auto& [call, message] : refusals) {
        // The list around the call makes its undefined result readable as text.
        EXPECT_EQ(run(std::string("[") + call + "];"), "[undefined]") << call;
        EXPECT_TRUE(logged(message)) << message;
    }
    EXPECT_THAT(run("Story.AddFacility(5, 1, 7);"), testing::StartsWith("error:"));
    // Nothing was added: the two cities and facility 1000 are still the only ones.
    EXPECT_EQ(Datacenter::getSheshis().size(), 3u);
}

TEST_F(StoryWorks, OnlyLesserFacilitiesAreRazed) {
    // A refusal doesn't end the script, so the third call is still reached after two that do
    // nothing but log.
    run("Story.DelFacility(1); Story.DelFacility(999); Story.DelFacility(1000);");
    EXPECT_TRUE(logged("facility:1 is a city, gate or harbour"));
    EXPECT_TRUE(logged("facility:999 not exists"));
    EXPECT_NE(Datacenter::getSheshi(1), nullptr);
    EXPECT_EQ(Datacenter::getSheshi(1000), nullptr);
    EXPECT_EQ(run("[Story.GetFacility(1000)];"), "[undefined]");
}

TEST_F(StoryWorks, AnArmySetsOutWhereverTheScriptPutsIt) {
    const std::string id =
        addArmy("{buildingid: 1, heroids: [1], xy: {x: 20, y: 15}, weapon_land: 2, weapon_water: 10}");
    const DataArmy& army = world.army(std::stoi(id));
    EXPECT_EQ(army.cxy, GridXY(20, 15));
    EXPECT_EQ(army.wp_l, CONST::WEAPON::QIANG);
    // The army stands on land, so the weapon in use is the one for land and not the one for water.
    EXPECT_EQ(army.weapon, CONST::WEAPON::QIANG);
    // The hero, the tile and the script's own table must all know the new army.
    EXPECT_EQ(world.hero(1).curarmy, &army);
    EXPECT_EQ(world.tile({20, 15}).armyid, army.id);
    EXPECT_EQ(run("var a = Story.GetArmy(" + id + "); [a.heroids, a.xy.x, a.groupid, a.buildingid];"),
              "[[1], 20, 1, 1]");
}

TEST_F(StoryWorks, ATransportNeedsNoWeaponsAndCarriesAnEmptyCargo) {
    const std::string id = addArmy("{buildingid: 1, heroids: [1], xy: {x: 20, y: 15}, type: 1}");
    EXPECT_EQ(world.army(std::stoi(id)).type, CONST::ARMYTYPE::TRANS);
    // The cargo exists from the start with zeros in it; were it undefined, reading a field of it
    // would raise an error.
    EXPECT_EQ(run("Story.GetArmy(" + id + ").trans.qiang;"), "0");
}

TEST_F(StoryWorks, AnArmyIsRefusedBeforeAnythingIsMade) {
    // Hero 7 gives the case of four entries a second hero to list.
    world.addHero(7, 1);
    // The checks run in a fixed order, and the descriptions depend on it: many leave out the tile
    // because an earlier check already refuses them. [1, 7, 1, 7] is refused for its length, not
    // for its repeated ids. Weapons come last, after the tile is found free.
    const std::pair<std::string, std::string> refusals[] = {
        {"{heroids: [1], xy: {x: 20, y: 15}}", "CREATE ARMY: buildingid must be a non-zero"},
        {"{buildingid: 1000, heroids: [1]}", "CREATE ARMY: building type error=JUNSHISHESHI"},
        {"{buildingid: 1, heroids: 1}", "CREATE ARMY: heroids must be a non-null array in type number"},
        {"{buildingid: 1, heroids: [1, 7, 1, 7]}", "CREATE ARMY: heroids expext 1-3, but 4"},
        {"{buildingid: 1, heroids: []}", "CREATE ARMY: heroids expext 1-3, but 0"},
        {"{buildingid: 1, heroids: [1, 1]}", "CREATE ARMY: hero id=1 is listed twice"},
        {"{buildingid: 1, heroids: [3]}",
         "CREATE ARMY: hero id=3 group=2,1 not equal building id=1 group=1,1"},
        {"{buildingid: 1, heroids: [2]}", "CREATE ARMY: hero id=2 already in army:1"},
        {"{buildingid: 1, heroids: [1]}", "CREATE ARMY: must spec an XY"},
        {"{buildingid: 1, heroids: [1], xy: {x: 20, y: 3}}", "CREATE ARMY: xy=[20,3] not a movable grid"},
        {"{buildingid: 1, heroids: [1], xy: {x: 12, y: 8}}",
         "CREATE ARMY: xy=[12,8] not a free grid, armyid=1"},
        {"{buildingid: 1, heroids: [1], xy: {x: 20, y: 15}, weapon_land: 2}",
         "invalid weapon types, armyid:0 wp_l:2,wp_w:0"},
        {"{buildingid: 1, heroids: [1], xy: {x: 20, y: 15}, weapon_land: 10, weapon_water: 10}",
         "invalid weapon types, armyid:0 wp_l:10,wp_w:10"},
    };
    for (const auto& [description, message] : refusals) {
        EXPECT_EQ(addArmy(description), "0") << description;
        EXPECT_TRUE(logged(message)) << message;
    }
    EXPECT_EQ(Datacenter::getArmys().size(), 2u);
    // A refused army must not leave its hero bound to it.
    EXPECT_EQ(world.hero(1).curarmy, nullptr);

    const DataTask& research =
        TaskHelper::startTechTask(*world.city(1).asCity(), CONST::TECHID::QIANG_L1, {&world.hero(1)});
    // This description is accepted when hero 1 is idle, so the task alone is the cause of the
    // refusal.
    EXPECT_EQ(addArmy("{buildingid: 1, heroids: [1], xy: {x: 20, y: 15}, weapon_land: 2, weapon_water: 10}"),
              "0");
    EXPECT_TRUE(logged("CREATE ARMY: hero id=1 is on task:" + std::to_string(research.id)));
    EXPECT_EQ(world.hero(1).curarmy, nullptr);
}

TEST_F(StoryWorks, AnArmyDiesWithoutAnAttacker) {
    // The answer is undefined for army 1 and for the unknown 77 alike. The list is worked out from
    // left to right, so the last lookup comes after the death.
    EXPECT_EQ(runAsync("var gone = [Story.DoArmyDie(1), Story.DoArmyDie(77), Story.GetArmy(1)]; gone;"),
              "[undefined, undefined, undefined]");
    EXPECT_EQ(Datacenter::getArmy(1), nullptr);
}

TEST_F(StoryWorks, ABlowIsWeighedAsMeleeOrRangedAndNothingChanges) {
    DataArmy& attacker = world.army(1);
    DataArmy& defender = world.army(2);
    // The armies are captured by reference, so each call works with the tiles they stand on at
    // that moment.
    const auto expected = [&](bool ranged) {
        return std::to_string(DataHelper::calcAttack_1(attacker, attacker.cxy, defender, defender.cxy,
                                                       CONST::ZHANFAID::ID_INVALID, ranged, false));
    };
    ASSERT_FALSE(MapData::isHexNeighor(attacker.cxy, defender.cxy));
    // The script doesn't say which kind of blow it wants; the distance decides. From {12, 8} to
    // {17, 8} the armies aren't neighbours, so the blow counts as ranged.
    EXPECT_EQ(run("Story.DoCalcArmyArmyDamage(1, 2).soldier;"), expected(true));
    // Setting the tile in the script moves the army's record itself, which the check on the next
    // line depends on. Now the blow counts as melee.
    run("Story.GetArmy(2).xy = {x: 13, y: 8};");
    ASSERT_TRUE(MapData::isHexNeighor(attacker.cxy, defender.cxy));
    EXPECT_EQ(run("Story.DoCalcArmyArmyDamage(1, 2).soldier;"), expected(false));
    // Weighing a blow costs no soldiers, even after two calls.
    EXPECT_EQ(defender.soldier, 5000);
    EXPECT_EQ(run("[Story.DoCalcArmyArmyDamage(1, 9)];"), "[undefined]");
}

TEST_F(StoryWorks, AnUnknownTaskIsLogged) {
    run("Story.TaskDismiss(31);");
    EXPECT_TRUE(logged("task:31 not exists"));
}

// This test has a world of its own, as the hook must be in the main script that the context is
// opened with.
TEST(StoryWorksHooks, WorkingOutStrengthFromItsOwnHookDoesNotGoOnForEver) {
    ScriptWorld world;
    world.open(
        "var calls = 0; RegGameHandler({CalcArmyAttr: function(id) { calls = calls + 1;"
        " Story.DoCalcArmyAttr(id); return {atk_l: 80}; }});");
    // The hook asks for the same calculation again, and that inner call doesn't enter the hook a
    // second time; otherwise the count would grow until the script was stopped.
    EXPECT_EQ(world.text("Story.DoCalcArmyAttr(1); calls"), "1");
    // What the hook returns still replaces the army's own value.
    EXPECT_EQ(world.army(1).atk_l, 80);
}

}  // namespace
