/*
 * Each change of a count ends in `burnFor`, which writes the turns to the tile and the saved map,
 * and touches the flames only when the tile starts or stops burning.
 */
#include "rules/field/fires.h"

#include <algorithm>

#include "base/numeric.h"
#include "ports/effects.h"
#include "state/map/map_data.h"
#include "state/records/cfg.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"

namespace LogicHelper {
namespace {

enum class Wait : bool { No, Yes };

void burnFor(GridXY xy, int turns, Wait wait) {
    TileData& tile = *MapData::getTile(xy);
    const bool wasBurning = tile.burning();
    tile.fired = turns;
    Datacenter::curGame->map.setFire(xy.x, xy.y, turns);
    if (tile.burning() == wasBurning) return;
    if (wasBurning) ports::effects().putOutFire(xy, wait == Wait::Yes);
    else ports::effects().lightFire(xy);
}

void changeFire(GridXY xy, int turns, Wait wait) {
    const TileData* tile = MapData::getTile(xy);
    if (!tile) return;
    // Summed in 64 bits, since `setFire` stores counts of any size and an `int` sum could
    // overflow.
    const int total = toInt(std::int64_t{tile->fired} + turns);
    burnFor(xy, keepWithin(total, 0, Cfg::FIRE::MAX_FIRE_TURNS), wait);
}

}  // namespace

void setFire(GridXY xy, int turns) {
    if (MapData::inMap(xy)) burnFor(xy, std::max(turns, 0), Wait::No);
}

void addFire(GridXY xy, int turns) { changeFire(xy, turns, Wait::No); }

void subFire(GridXY xy, int turns) {
    const TileData* tile = MapData::getTile(xy);
    if (!tile) return;
    // Read before `changeFire` overwrites it. If the tile did burn and is now out, `burnFor` has
    // already put out the flames.
    const bool wasBurning = tile->burning();
    changeFire(xy, -turns, Wait::Yes);
    // Once a tile is out its flames are put out, even where the tile had nothing left to burn.
    if (!wasBurning && !tile->burning()) ports::effects().putOutFire(xy, true);
}

}  // namespace LogicHelper
