/*
 * Answers questions about a city's domestic plots from two kinds of source. Counts by type come
 * from totals kept on the city, while the free count and the plot list look at the facilities and
 * tiles as they are now, so the two can differ until the totals are next updated.
 */
#include "rules/formulas/city_facilities.h"

#include "base/lists.h"
#include "base/log.h"
#include "state/map/map_data.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"

namespace DataHelper {
namespace {

// No total of unfinished facilities is read, so it is derived: 5 in all with 3 finished leaves 2
// under construction.
int cachedCount(const DataCity& city, int type, QUERY_SHESHI_COMPLETE which) {
    const int all = city.s_sheshicount_all.valueOr(type);
    const int finished = city.s_sheshicount_comp.valueOr(type);
    if (which == QUERY_SHESHI_COMPLETE::BUILDING) return all - finished;
    return which == QUERY_SHESHI_COMPLETE::COMPLETED ? finished : all;
}

bool passes(const TileData& plot, PlotFilter filter) {
    // The city's plots come from the tiles' flags; should they disagree, the plot is judged all the same.
    if (!plot.dev) Log::error("tile.dev err");
    if (filter == PlotFilter::Unused) return plot.sheshiid == 0 && plot.armyid == 0;
    return filter == PlotFilter::All || plot.sheshiid != 0;
}

}  // namespace

bool isNeizhengSheshiFull(const DataCity& city) {
    // A city without plots counts as full.
    return city.neizhengSheshilist.size() >= city.devlist.size();
}

int getNeizhengSheshiCount(const DataCity& city, const std::vector<int>& types, QUERY_SHESHI_COMPLETE which) {
    int count = 0;
    // A type listed twice is counted twice here, but not in the free count below, which visits
    // each facility once.
    for (const int type : types) count += cachedCount(city, type, which);
    return count;
}

int getNeizhengSheshiFreeCount(const DataCity& city, const std::vector<int>& types) {
    return countOf(filtered(city.neizhengSheshilist, [&](const DataSheshi* facility) {
        return facility->comp && !facility->assoTask && contains(types, facility->type);
    }));
}

std::vector<GridXY> getNeizhengXYList(const DataCity& city, PlotFilter filter) {
    // The tile is dereferenced unchecked, so the listed plots must all lie on the map.
    return filtered(MapData::getNeizhengList(city.id),
                    [=](GridXY xy) { return passes(*MapData::getTile(xy), filter); });
}

}  // namespace DataHelper
