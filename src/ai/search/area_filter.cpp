/*
 * Ties an army with an area order to two areas, and strikes the tiles it must keep off from lists
 * of places. The constructor settles both areas and, for an attack on a place that is no city, the
 * far side of that place; filterTestXyList then applies them. Under other orders, or when the
 * target has no known building, lists pass through untouched.
 */
#include "ai/search/area_filter.h"

#include <optional>
#include <string>

#include "ai/graph/ai_map.h"
#include "ai/trace.h"
#include "base/lists.h"
#include "base/log.h"
#include "state/map/map_data.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"

namespace AIHelper {
namespace {

using CONST::ARMYDELEGATE;

std::string textOf(std::optional<GridXY> xy) { return xy ? xy->ToString() : "null"; }

// The tile next to the pass on the road from home, if a road tells it. The pass has a link to home.
std::optional<GridXY> checkPoint(const AIBuilding& pass, const AIBuilding& home) {
    const ABLink* outwards = pass.getLink(home);
    if (!outwards->normal_path.empty()) return outwards->normal_path.front();
    if (!outwards->nansuo_path.empty()) return outwards->nansuo_path.front();

    // This road ends on the pass itself, so the tile next to it is the last but one: index 3 in a
    // path of 5. A path of a single tile has none.
    const ABLink& inwards = *home.getLink(pass);
    const std::vector<GridXY>& path = inwards.nansuo_path.empty() ? inwards.normal_path : inwards.nansuo_path;
    if (path.size() < 2) return std::nullopt;
    return path[path.size() - 2];
}

// Without a check point, or with one on neither side, no side is barred.
std::optional<std::span<const GridXY>> sideAwayFrom(const AIBuilding& pass, std::optional<GridXY> nearby) {
    // The result is a view of the building's own list, not a copy, so that list must stay in place
    // for as long as the filter is used.
    if (nearby && contains(pass.defend_side_a, *nearby)) return pass.defend_side_b;
    if (nearby && contains(pass.defend_side_b, *nearby)) return pass.defend_side_a;
    Log::warning("check point:{0} neither in side a/b in {1}", textOf(nearby), pass.sheshi().DebugName());
    return std::nullopt;
}

// Empty, which bars nothing, when no link joins the two. checkPoint relies on this test, as it
// uses the link without looking.
std::span<const GridXY> farSideOf(const AIBuilding& pass, const AIBuilding& home) {
    if (!pass.getLink(home)) return {};
    const std::optional<GridXY> nearby = checkPoint(pass, home);
    const std::optional<std::span<const GridXY>> far = sideAwayFrom(pass, nearby);
    trace(Dbg::PathCalclog, "filter:check:{0},exclude={1}", textOf(nearby),
          far ? GridXY::PrintGridList(*far) : std::string("null"));
    return far.value_or(std::span<const GridXY>{});
}

}  // namespace

AreaFilter::AreaFilter(const DataArmy& army) {
    const bool attacks = army.delegateType == ARMYDELEGATE::ATTACK_AREA;
    const AIBuilding* target = AIMap::getAIBuilding(army.targetid);
    if (!target || (!attacks && army.delegateType != ARMYDELEGATE::DEFEND_AREA)) return;
    // An army without a home facility takes the area it stands in as its home.
    const TileData* base = army.sheshi ? army.sheshi->tile() : army.tile();
    m_areas = Areas{base->cityid, target->sheshi().tile()->cityid};

    const AIBuilding* home = AIMap::getAIBuilding(army.sheshiid);
    if (attacks && home && !target->building->asCity()) m_farSide = farSideOf(*target, *home);
}

void AreaFilter::filterTestXyList(std::vector<GridXY>& tiles) const {
    if (!m_areas) return;
    // With home area 4 and target area 7, a tile of area 5 goes, and so does one of area 7 that
    // lies on the far side.
    std::erase_if(tiles, [&](GridXY xy) {
        const int area = MapData::getTile(xy)->cityid;
        return (area != m_areas->home && area != m_areas->target) || contains(m_farSide, xy);
    });
}

}  // namespace AIHelper
