// Two layers that others keep on the tiles: the AI's risk values and the buffs of facilities.
// Positions off the map are skipped.
#pragma once

#include <span>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/map/tile.h"

namespace MapData {

void setTileRisk(std::span<const GridXY> tiles, int risk);
void addTileRisk(std::span<const GridXY> tiles, int amount);

void addBuf(std::span<const GridXY> tiles, DataGroup* group, DataSheshi& sheshi);
std::vector<TileBuf> getBuf(GridXY xy);
std::vector<TileBuf> getBufByGroupId(GridXY xy, int groupid);
/// Whether a facility of that type buffs the tile: one of the force itself, or with `containAlly` one of
/// its allies instead.
bool hasBuf(GridXY xy, int groupid, int sheshiType, bool containAlly);

}  // namespace MapData
