// Finds armies and facilities on the map by the side they are on.
#pragma once

#include <span>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/map/map_object.h"

/// The bits of a query. It needs at least one side and one kind.
namespace GET_OBJ_OPTION {
/// Sides, as seen from the asking force.
inline constexpr int MYSIDE = 1;
inline constexpr int ALLIES = 2;
inline constexpr int ENEMY = 4;
inline constexpr int EMPTY = 32;  // facilities of no force
inline constexpr int STOPWAR = 64;
/// Kinds.
inline constexpr int SHESHI = 8;
inline constexpr int ARMY = 16;
/// The shape of a list of objects.
inline constexpr int ONCE = 128;  // a city that covers several of the tiles is listed once
inline constexpr int PAD = 256;   // one entry for each tile, empty where nothing matches
}  // namespace GET_OBJ_OPTION

namespace DataHelper {

bool checkOptions(MapObject object, int groupid, int options);

/// The matching objects in the order of the tiles. An army hides the facility it stands on.
std::vector<MapObject> getObjInXyList(std::span<const GridXY> tiles, int groupid, int options);
std::vector<MapObject> getObjInRange(GridXY centre, int groupid, int max, int min, int options);
std::vector<MapObject> getObjInArea(int cityid, int groupid, int options);

/// The tiles on which a matching object stands.
std::vector<GridXY> getObjXyInList(std::span<const GridXY> tiles, int groupid, int options);
std::vector<GridXY> getObjXyInArea(int cityid, int groupid, int options);
std::vector<GridXY> getObjXyInRangeCross(GridXY centre, int groupid, int max, int min, int options);

}  // namespace DataHelper
