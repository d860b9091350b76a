// Facilities, the cities, gates and harbours that they carry, and the kinds of facility.
#include "script/host/proxies/records_world.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"

namespace {

namespace SHESHITYPE = CONST::SHESHITYPE;

// Sets up one of each sort: a city, a gate and a camp still being built. A building's own facility
// shares the building's id, so facility 3 is the gate's, while the camp, which carries no
// building, has the id 1000.
class Facility : public RecordsTest {
protected:
    Facility() {
        world.addGate(3, {15, 3}, 1);
        world.addFacility(SHESHITYPE::ZHEN, {10, 12}, 1).unfinished(100);
        open();
        run("var camp = Story.GetFacility(1000); var city = Story.GetBuilding(1); var gate = "
            "Story.GetBuilding(3);");
    }
};

TEST_F(Facility, CompletingOnceIsEnough) {
    // Completion goes one way. Writing false to an unfinished camp changes nothing, a second true
    // does no harm, and false after that is ignored.
    EXPECT_EQ(run("camp.comp = false; camp.comp;"), "False");
    EXPECT_EQ(run("camp.comp = true; camp.comp = true; camp.comp;"), "True");
    EXPECT_TRUE(world.facility(1000).comp);
    EXPECT_EQ(run("camp.comp = false; camp.comp;"), "True");
}

TEST_F(Facility, DurabilityOwnerFacingAndUse) {
    // Durability is cut to the camp's own maximum, so 100000 becomes 600.
    EXPECT_EQ(run("camp.hp = 100000; [camp.hp, camp.maxhp];"), "[600, 600]");
    EXPECT_EQ(run("camp.groupid = 2; camp.groupid;"), "2");
    EXPECT_EQ(world.facility(1000).group, &world.force(2));
    // 0 means no force, and the record's pointer becomes null with it. An id that no force has,
    // such as 99, also reads back as 0 and raises no error.
    EXPECT_EQ(run("camp.groupid = 0; camp.groupid;"), "0");
    EXPECT_EQ(world.facility(1000).group, nullptr);
    EXPECT_EQ(run("camp.groupid = 99; camp.groupid;"), "0");
    // A building's own facility goes with it, or an army leaving it would have no force.
    for (const char* building : {"city", "gate"})
        EXPECT_THAT(run(std::string(building) + ".groupid = 0;"), testing::StartsWith("error:"));
    // The refusal also covers the way round through the facility object: facility 1 belongs to
    // city 1 and has to keep the city's force.
    EXPECT_THAT(run("Story.GetFacility(1).groupid = 2;"), testing::StartsWith("error:"));
    EXPECT_EQ(world.facility(1).group, world.city(1).group);
    EXPECT_EQ(
        run("camp.angle = 90; camp.used = true; [camp.angle, camp.used, camp.xy.x, camp.xy.y, camp.type];"),
        "[90, True, 10, 12, 4]");
}

TEST_F(Facility, ABuildingsStoresKeepWithinItsLimits) {
    const DataCity& stored = world.city(1);
    // The limit on food is worked out by the record, so the expected text is built from MaxFood()
    // instead of a fixed number.
    EXPECT_EQ(run("city.food = 1000000; city.gold = -1; city.security = 150; [city.food, city.gold, "
                  "city.security];"),
              "[" + std::to_string(stored.MaxFood()) + ", 0, 100]");
    EXPECT_EQ(run("[city.id, city.klass, city.stateid, city.nbs];"), "[1, 1, 1, [2]]");
    // Each read hands out the same object, so a script can compare or keep it.
    EXPECT_EQ(run("var same = city.weapons == city.weapons; same;"), "True");
}

TEST_F(Facility, AGateHasNoneOfACitysMembers) {
    EXPECT_EQ(run("[gate.security, gate.nbs, gate.stateid, gate.robberid, gate.soldier];"),
              "[undefined, undefined, undefined, undefined, 10000]");
    // As a gate has no such member, the write only hangs a plain property on the script's object,
    // which then reads back unclamped.
    EXPECT_EQ(run("gate.security = 5; gate.security;"), "5");
    EXPECT_EQ(run("[Story.GetBuilding(1000), Story.GetFacility(3).name];"), "[undefined, Gate3]");
}

TEST_F(Facility, AKindIsReadOnly) {
    // The write to maxhp is dropped without an error, and the kind keeps its 800.
    EXPECT_EQ(run("var kind = Story.GetFacilityInfo(5); kind.maxhp = 1; "
                  "[kind.id, kind.name, kind.klass, kind.maxhp, kind.cost, kind.min_range, kind.max_range];"),
              "[5, ZHAI, 2, 800, 700, 1, 3]");
    // The technology compares equal to its name as a text. A kind that needs none gives INVALID,
    // not null or undefined.
    EXPECT_EQ(
        run("var need = Story.GetFacilityInfo(5).needtech; var named = need == 'QIANGHUASHESHI'; named;"),
        "True");
    EXPECT_EQ(run("var free = Story.GetFacilityInfo(4).needtech; free;"), "INVALID");
}

}  // namespace
