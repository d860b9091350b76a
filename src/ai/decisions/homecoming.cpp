/*
 * Finds the building that an army or an officer returns to. The overloads for an army and for an
 * officer try the present home first and otherwise hand over to the one that takes ids, which
 * narrows the force's buildings to a list of candidates and picks the one closest to the city.
 */
#include "ai/decisions/homecoming.h"

#include <algorithm>

#include "base/lists.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace AIHelper {
namespace {

using Buildings = std::vector<DataBuilding*>;

// Null also for a bandit camp, which is no building.
DataBuilding* homeIfHeld(const DataSheshi* home, int groupid) {
    DataBuilding* building = home ? home->building : nullptr;
    // A home that has changed hands fails this test, and the callers go on to look for another.
    return building && building->groupid == groupid ? building : nullptr;
}

// The legion's buildings in the area, else all of the legion's, else all of the force's.
Buildings candidates(int cityid, int groupid, int subgroupid) {
    const Buildings ofForce =
        Datacenter::getBuildings([=](const DataBuilding& building) { return building.groupid == groupid; });
    const Buildings ofLegion = filtered(ofForce, [=](const DataBuilding* building) {
        return subgroupid == CONST::SUBGROUP::ID_INVALID || building->subgroupid == subgroupid;
    });
    Buildings inArea = filtered(ofLegion, [=](const DataBuilding* building) {
        // An invalid area matches no building, so the choice falls back to the wider lists.
        return cityid != CONST::CITY::ID_INVALID && building->sheshi->tile()->cityid == cityid;
    });
    // The legion outranks closeness: a nearer building of another legion is passed over while this
    // legion holds one anywhere.
    if (!inArea.empty()) return inArea;
    return ofLegion.empty() ? ofForce : ofLegion;
}

}  // namespace

DataBuilding* selectBackBuilding(const DataArmy& army) {
    if (DataBuilding* home = homeIfHeld(army.sheshi, army.groupid)) return home;
    return selectBackBuilding(army.tile()->cityid, army.groupid, army.subgroupid);
}

DataBuilding* selectBackBuilding(const DataHero& hero, int cityid) {
    if (DataBuilding* home = homeIfHeld(hero.sheshi, hero.groupid)) return home;
    return selectBackBuilding(cityid, hero.groupid, hero.subgroupid);
}

DataBuilding* selectBackBuilding(int cityid, int groupid, int subgroupid) {
    const Buildings buildings = candidates(cityid, groupid, subgroupid);
    // The search for the minimum below needs a non-empty list. It is empty only when the force
    // holds no building at all.
    if (buildings.empty()) return nullptr;
    const DataCity* city = Datacenter::getCity(cityid);
    // Without a city there is nothing to measure from, so the first candidate is taken.
    if (!city) return buildings.front();
    return std::ranges::min(buildings, {}, [&](const DataBuilding* building) {
        return building->sheshi->xy.distanceFrom(city->sheshi->xy);
    });
}

}  // namespace AIHelper
