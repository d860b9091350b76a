/*
 * Sizes the blank grid, looks up the tile lists of areas and writes the marks of armies and
 * facilities. Tiles and occupants are two vectors under one index, so both must keep the same
 * length. A mark is an id in the first and an address in the second, written together by one call.
 */
#include "state/map/map_data.h"

#include "base/log.h"
#include "state/records/army.h"
#include "state/records/const/ids.h"
#include "state/records/sheshi.h"

namespace MapData {
namespace {

const std::vector<GridXY>& listOf(const MapGrid::AreaLists& lists, int cityid) {
    // Static because callers get a reference to it; looking up an unknown id adds no entry to the
    // map.
    static const std::vector<GridXY> kNone;
    const auto found = lists.find(cityid);
    return found == lists.end() ? kNone : found->second;
}

}  // namespace

void init(int width, int height) {
    grid = MapGrid{};
    grid.width = width;
    grid.height = height;
    grid.tiles.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    grid.occupants.resize(grid.tiles.size());
}

const std::vector<GridXY>& getNeizhengList(int cityid) { return listOf(grid.neizhenglist, cityid); }

const std::vector<GridXY>& getCityXyList(int cityid) {
    const std::vector<GridXY>& tiles = listOf(grid.area_movable_list, cityid);
    if (tiles.empty()) Log::info("getcityxylist={0}", cityid);
    return tiles;
}

const std::vector<GridXY>& getCityViewXyList(int cityid) {
    const std::vector<GridXY>& tiles = listOf(grid.arealist, cityid);
    if (tiles.empty()) Log::info("getcityviewxylist={0}", cityid);
    return tiles;
}

void setArmy(GridXY xy, DataArmy* army) {
    if (!inMap(xy)) return;
    // This only reports: the new army still replaces the old mark.
    if (army && grid.tiles[indexOf(xy)].armyid != CONST::ARMY::ID_INVALID) Log::error("set armyid conflect");
    grid.tiles[indexOf(xy)].armyid = army ? army->id : CONST::ARMY::ID_INVALID;
    grid.occupants[indexOf(xy)].army = army;
}

void setSheshi(GridXY xy, DataSheshi* sheshi) {
    if (!inMap(xy)) return;
    grid.tiles[indexOf(xy)].sheshiid = sheshi ? sheshi->id : CONST::SHESHI::ID_INVALID;
    grid.occupants[indexOf(xy)].sheshi = sheshi;
}

}  // namespace MapData
