/*
 * Answers whether a tile's facility tolerates no other near it, and writes a tile's ids and
 * bordering sides to the log.
 */
#include "state/map/tile.h"

#include <string>
#include <string_view>
#include <utility>

#include "base/log.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

bool TileData::Reflect() const {
    if (sheshiid == 0) return false;
    // Both an id of 0 and a failed lookup give false, so the record is read only once it is found.
    const DataSheshi* sheshi = Datacenter::getSheshi(sheshiid);
    return sheshi && sheshi->sheshiinfo->range3 >= 1;
}

void TileData::printDebugInfo() const {
    Log::info("ter={0},area={1},army={2},sheshi={3},fow={4}", terrain, cityid, armyid, sheshiid, fow);
}

void TileData::printAreaEdge() const {
    using namespace AreaEdge;
    static constexpr std::pair<int, std::string_view> kSides[] = {
        {MASK_N, "MASK_N"},   {MASK_S, "MASK_S"},   {MASK_NE, "MASK_NE"},
        {MASK_WN, "MASK_WN"}, {MASK_SE, "MASK_SE"}, {MASK_WS, "MASK_WS"},
    };
    std::string sides;
    for (const auto& [bit, name] : kSides) {
        // Names follow the order of kSides, not of the bits: a mask of 33 logs as
        // "21|MASK_N,MASK_WN,".
        if (edgeMask & bit) sides.append(name).append(",");
    }
    Log::info("{0:X}|{1}", edgeMask, sides);
}
