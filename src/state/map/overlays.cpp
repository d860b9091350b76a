/*
 * Writes risk values and buff entries straight into the tiles and answers questions about the
 * buffs. The writers take each position on its own, so one listed twice is raised or buffed twice.
 * The readers work on a copy of the tile's entries, which leaves the tile as it was.
 */
#include "state/map/overlays.h"

#include <algorithm>

#include "state/map/map_data.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"
#include "state/store/group_relation.h"

namespace MapData {

void setTileRisk(std::span<const GridXY> tiles, int risk) {
    for (const GridXY xy : tiles) {
        if (TileData* tile = getTile(xy)) tile->risk = risk;
    }
}

void addTileRisk(std::span<const GridXY> tiles, int amount) {
    for (const GridXY xy : tiles) {
        if (TileData* tile = getTile(xy)) tile->risk += amount;
    }
}

// Each entry keeps the facility's address, so the facility must outlive it.
void addBuf(std::span<const GridXY> tiles, DataGroup* group, DataSheshi& sheshi) {
    for (const GridXY xy : tiles) {
        if (TileData* tile = getTile(xy)) tile->bufs.push_back({group, &sheshi});
    }
}

std::vector<TileBuf> getBuf(GridXY xy) {
    const TileData* tile = getTile(xy);
    return tile ? tile->bufs : std::vector<TileBuf>{};
}

std::vector<TileBuf> getBufByGroupId(GridXY xy, int groupid) {
    std::vector<TileBuf> bufs = getBuf(xy);
    std::erase_if(bufs, [=](const TileBuf& buf) { return !buf.group || buf.group->id != groupid; });
    return bufs;
}

bool hasBuf(GridXY xy, int groupid, int sheshiType, bool containAlly) {
    return std::ranges::any_of(getBuf(xy), [=](const TileBuf& buf) {
        // The group test goes first because the lines below dereference it; an entry without a
        // force matches nobody.
        if (!buf.group || buf.sheshi->type != sheshiType) return false;
        if (!containAlly) return buf.group->id == groupid;
        return DataHelper::getGroupRelation(groupid, buf.group->id) == CONST::GROUPRELATION::ALLIED;
    });
}

}  // namespace MapData
