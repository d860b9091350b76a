/*
 * Finds the tiles, buildings and cities that belong to an area, province or region. Areas are told
 * apart by the `cityid` of their tiles, while cities are matched through their province records.
 */
#include "rules/formulas/geography.h"

#include "base/lists.h"
#include "state/map/map_data.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace DataHelper {

std::vector<GridXY> GetAreaRangeByMoveRange(std::span<const GridXY> tiles) {
    std::vector<int> seen;
    std::vector<GridXY> range;
    for (const GridXY xy : tiles) {
        const int area = MapData::getTile(xy)->cityid;
        // Each area is added whole when first met, so tiles in areas 4, 4 and 7 yield areas 4 and
        // 7 once each.
        if (contains(seen, area)) continue;
        seen.push_back(area);
        const std::vector<GridXY>& areaTiles = MapData::getCityXyList(area);
        range.insert(range.end(), areaTiles.begin(), areaTiles.end());
    }
    return range;
}

std::vector<DataBuilding*> getBuildingsFromArea(int cityid) {
    // The tile beneath the building decides, not its owner.
    return Datacenter::getBuildings(
        [=](const DataBuilding& building) { return building.sheshi->tile()->cityid == cityid; });
}

std::vector<DataCity*> GetCityListFromZhou(int zhouid) {
    return Datacenter::getCitys([=](const DataCity& city) { return city.cityinfo->zhouid == zhouid; });
}

std::vector<DataCity*> GetCityListFromDifang(int difangid) {
    // A city without province data belongs to no region.
    return Datacenter::getCitys(
        [=](const DataCity& city) { return city.zhouInfo && city.zhouInfo->difangId == difangid; });
}

}  // namespace DataHelper
