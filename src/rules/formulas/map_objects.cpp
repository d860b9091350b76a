/*
 * Turns map tiles into the armies and facilities that match a set of option bits. The range and
 * area functions merely choose the tiles; the matching itself rests on checkOptions, which sorts
 * an object by kind and by side. Results follow the order of the tiles.
 */
#include "rules/formulas/map_objects.h"

#include "base/lists.h"
#include "state/map/map_data.h"
#include "state/map/ranges.h"
#include "state/records/const/ids.h"
#include "state/store/group_relation.h"

namespace DataHelper {
namespace {

int kindBit(MapObject object) { return object.army() ? GET_OBJ_OPTION::ARMY : GET_OBJ_OPTION::SHESHI; }

int sideBit(MapObject object, int groupid) {
    // Comes before the comparison with `groupid`, so a facility without a force is EMPTY even when
    // the asker's id is ID_INVALID too.
    if (object.sheshi() && object.groupid() == CONST::GROUP::ID_INVALID) return GET_OBJ_OPTION::EMPTY;
    if (object.groupid() == groupid) return GET_OBJ_OPTION::MYSIDE;
    switch (getGroupRelation(object.groupid(), groupid)) {
        case CONST::GROUPRELATION::ALLIED: return GET_OBJ_OPTION::ALLIES;
        case CONST::GROUPRELATION::STOPWAR: return GET_OBJ_OPTION::STOPWAR;
        // Whatever is neither allied nor under a cease-fire counts as an enemy.
        default: return GET_OBJ_OPTION::ENEMY;
    }
}

}  // namespace

bool checkOptions(MapObject object, int groupid, int options) {
    // One bit of each sort must match. MYSIDE with ARMY is 17; an own facility has the kind bit 8,
    // and 17 & 8 is 0, so it is left out. An empty object is turned away first, before its kind or
    // side is asked for.
    return object && (options & kindBit(object)) && (options & sideBit(object, groupid));
}

std::vector<MapObject> getObjInXyList(std::span<const GridXY> tiles, int groupid, int options) {
    std::vector<MapObject> found;
    for (const GridXY xy : tiles) {
        const MapObject object = getObjAtTile(xy);
        const bool wanted = checkOptions(object, groupid, options) &&
                            !((options & GET_OBJ_OPTION::ONCE) && contains(found, object));
        if (wanted) found.push_back(object);
        else if (options & GET_OBJ_OPTION::PAD) found.emplace_back();
    }
    return found;
}

std::vector<MapObject> getObjInRange(GridXY centre, int groupid, int max, int min, int options) {
    return getObjInXyList(MapData::getRangeEx(centre, max, min), groupid, options);
}

std::vector<MapObject> getObjInArea(int cityid, int groupid, int options) {
    return getObjInXyList(MapData::getCityXyList(cityid), groupid, options);
}

// ONCE and PAD have no effect here: a city that covers three of the tiles gives three positions.
std::vector<GridXY> getObjXyInList(std::span<const GridXY> tiles, int groupid, int options) {
    std::vector<GridXY> found;
    for (const GridXY xy : tiles) {
        if (checkOptions(getObjAtTile(xy), groupid, options)) found.push_back(xy);
    }
    return found;
}

std::vector<GridXY> getObjXyInArea(int cityid, int groupid, int options) {
    return getObjXyInList(MapData::getCityXyList(cityid), groupid, options);
}

std::vector<GridXY> getObjXyInRangeCross(GridXY centre, int groupid, int max, int min, int options) {
    const std::vector<GridXY> tiles = MapData::getRangeCrossEx(centre, max, min);
    // PAD keeps objects[i] in step with tiles[i]. Without it the loop below would pair objects
    // with the wrong tiles and run past the end of the list.
    const std::vector<MapObject> objects = getObjInXyList(tiles, groupid, options | GET_OBJ_OPTION::PAD);
    std::vector<GridXY> found;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (objects[i]) found.push_back(tiles[i]);
    }
    return found;
}

}  // namespace DataHelper
