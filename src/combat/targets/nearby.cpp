/*
 * Turns sets of tiles into the lists of armies and targets that battle code filters further. Sides
 * are judged from the force whose `groupid` is passed in, so the same tiles give different lists
 * for different forces.
 */
#include "combat/targets/nearby.h"

#include "state/map/map_data.h"
#include "state/map/ranges.h"
#include "state/records/army.h"

namespace BattleHelper {

std::vector<DataArmy*> armiesOn(std::span<const GridXY> tiles, int groupid, int sides) {
    std::vector<DataArmy*> armies;
    // The army bit is added here, so callers name sides only.
    for (const MapObject object : DataHelper::getObjInXyList(tiles, groupid, sides | GET_OBJ_OPTION::ARMY)) {
        armies.push_back(object.army());
    }
    return armies;
}

std::vector<DataArmy*> friendsBeside(const DataArmy& army) {
    return armiesOn(ringOf(army.cxy), army.groupid, kFriends);
}

TargetList targetsOn(std::span<const GridXY> tiles, int groupid, int options) {
    TargetList targets;
    for (const GridXY xy : tiles) {
        const MapObject object = DataHelper::getObjAtTile(xy);
        if (DataHelper::checkOptions(object, groupid, options))
            targets.push_back({.target = object, .pos = xy});
    }
    return targets;
}

std::vector<GridXY> ringOf(GridXY xy) { return MapData::getRange(xy, 1, false); }

bool isForest(GridXY xy) {
    const TileData* tile = MapData::getTile(xy);
    // A position without a tile counts as no forest.
    return tile && tile->terrain == CONST::TERRAIN::SEN;
}

}  // namespace BattleHelper
