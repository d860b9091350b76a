/*
 * Answers who stands with whom and which armies, facilities and buildings lie in an area. The area
 * queries all end in `armiesOn` or `facilitiesOn`, which look up map objects on a set of tiles and
 * sort them into sides as seen by one force. Only `updateAllIsEnemyInRange2` writes anything: it
 * stores an answer on each building, and that answer holds until armies move and it is run again.
 */
#include "rules/effects/sides.h"

#include "base/log.h"
#include "rules/formulas/map_objects.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"

namespace LogicHelper {
namespace {

// Masks the caller's option down to the side bits, so that the helpers below alone decide the kind
// of object. A stray kind bit would otherwise let in objects that are neither armies nor
// facilities as expected.
constexpr int kSideBits = GET_OBJ_OPTION::MYSIDE | GET_OBJ_OPTION::ALLIES | GET_OBJ_OPTION::ENEMY;

std::vector<DataArmy*> armiesOn(std::span<const GridXY> tiles, int groupid, int option) {
    std::vector<DataArmy*> armies;
    for (MapObject found :
         DataHelper::getObjInXyList(tiles, groupid, (option & kSideBits) | GET_OBJ_OPTION::ARMY))
        armies.push_back(found.army());
    return armies;
}

std::vector<DataSheshi*> facilitiesOn(std::span<const GridXY> tiles, int groupid, int option) {
    std::vector<DataSheshi*> facilities;
    for (MapObject found :
         DataHelper::getObjInXyList(tiles, groupid, (option & kSideBits) | GET_OBJ_OPTION::SHESHI))
        facilities.push_back(found.sheshi());
    return facilities;
}

}  // namespace

bool isAllied(int groupA, int groupB) {
    return DataHelper::getGroupRelation(groupA, groupB) == CONST::GROUPRELATION::ALLIED;
}

// Everyone who is neither the force itself nor an ally counts, so neutral relations do too.
bool isEnemy(int groupA, int groupB) { return groupA != groupB && !isAllied(groupA, groupB); }

// The two checks only log: an army on a facility of the wrong class or of another force still gets
// true.
bool isOnFixSheshi(const DataArmy& army) {
    const DataSheshi* sheshi = DataHelper::getSheshiAtTile(army.cxy);
    if (!sheshi) return false;
    if (sheshi->sheshiinfo->classs != CONST::SHESHICLASS::FIXED)
        Log::error("sheshi is not fixed sheshi,couldnot enter");
    // A facility without a force is no mismatch.
    if (sheshi->group && sheshi->groupid != army.groupid)
        Log::error("sheshi group isnt equal army group:{0}!={1}", sheshi->groupid, army.groupid);
    return true;
}

// Compares identity, so an army on open ground, where the lookup gives null, is never on it.
bool isOnFixSheshi(const DataArmy& army, const DataSheshi& sheshi) {
    return DataHelper::getSheshiAtTile(army.cxy) == &sheshi;
}

bool isEnemyInL2Range(const DataBuilding& building) {
    return !armiesOn(building.sheshi->range2, building.groupid, GET_OBJ_OPTION::ENEMY).empty();
}

void updateAllIsEnemyInRange2() {
    for (DataBuilding* building : Datacenter::getBuildings())
        building->sheshi->is_enemy_in_range2 = isEnemyInL2Range(*building);
}

// Sides are seen from the force that holds the city. The overload with tiles takes the viewpoint
// from the given force instead.
std::vector<DataArmy*> getArmyInArea(const DataCity& city, int option) {
    return armiesOn(MapData::getCityXyList(city.id), city.groupid, option);
}

std::vector<DataArmy*> getArmyInArea(std::span<const GridXY> tiles, const DataGroup& group, int option) {
    return armiesOn(tiles, group.id, option);
}

std::vector<DataSheshi*> getSheshiInArea(const DataCity& city, int option) {
    return facilitiesOn(MapData::getCityXyList(city.id), city.groupid, option);
}

std::vector<DataSheshi*> getSheshiInArea(std::span<const GridXY> tiles, const DataGroup& group, int option) {
    return facilitiesOn(tiles, group.id, option);
}

std::vector<DataBuilding*> getBuildingInArea(const DataCity& area, bool containCity) {
    return Datacenter::getBuildings([&](const DataBuilding& building) {
        // Ownership plays no part; `containCity` only decides whether the city itself is among the
        // results.
        return building.sheshi->area == &area && (containCity || !building.asCity());
    });
}

}  // namespace LogicHelper
