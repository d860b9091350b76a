/*
 * Lists the tiles within a radius or within an army's movement, with one flood search that serves
 * both. calcRange starts it, leave puts affordable neighbours on a stack, and arrive takes them
 * off, checks them and leaves again from those that pass. The movement left at each tile is kept
 * in a leased session, which no other search may use meanwhile. Rings are a large disc minus a
 * smaller one.
 */
#include "state/map/ranges.h"

#include <algorithm>

#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/map/movement.h"
#include "state/map/session.h"
#include "state/records/army.h"

namespace MapData {
namespace {

// A depth-first flood. A tile is listed when first reached, and walked from again whenever a better route
// arrives with more movement left, which makes the result exact.
class RangeSearch {
public:
    explicit RangeSearch(const CalcRangeParam& param) : m_param(param), m_army(param.darmy) {}

    std::vector<GridXY> run() && {
        // The start is entered without a test, so it is listed even where the army could not stay.
        m_session->reach(indexOf(m_param.xy)).remaining = m_param.mp;
        m_range.push_back(m_param.xy);
        leave(m_param.xy, m_param.mp);
        while (!m_pending.empty()) {
            const Arrival arrival = m_pending.back();
            m_pending.pop_back();
            arrive(arrival.xy, arrival.remaining);
        }
        return std::move(m_range);
    }

private:
    struct Arrival {
        GridXY xy;
        int remaining;
    };

    // An army pays for the tile it leaves, and must have movement to spare after paying.
    void leave(GridXY xy, int remaining) {
        const int left = remaining - (m_army ? moveCost(*m_army, *getTile(xy)) : 1);
        // A radius of 2 leaves 1, then 0, so the walk ends two steps out. An army with 5 points
        // can leave a tile that costs 4, but not one that costs 5.
        if (left < (m_army ? 1 : 0)) return;
        const std::array<GridXY, 6> neighbors = getHexNeighborFixed6(xy);
        // Pushed backwards, so that the first neighbour in the fixed order is popped first.
        for (auto neighbor = neighbors.rbegin(); neighbor != neighbors.rend(); ++neighbor) {
            if (inMap(*neighbor) && improves(*neighbor, left)) m_pending.push_back({*neighbor, left});
        }
    }

    void arrive(GridXY xy, int remaining) {
        const TileData& tile = *getTile(xy);
        // Asked again because a better route may have come since the push. An equal one is
        // dropped, so tiles that cost 0 cannot be circled forever.
        if (!improves(xy, remaining) || !admits(tile)) return;
        // Must run before reach marks the tile, or it would never be listed.
        if (!m_session->reached(indexOf(xy)) && isListed(tile)) m_range.push_back(xy);
        m_session->reach(indexOf(xy)).remaining = remaining;
        // A tile in a zone of control is listed but not left; the start is exempt, as run leaves
        // it directly.
        if (!(m_army && m_param.zoc && checkZoc(*m_army, xy))) leave(xy, remaining);
    }

    bool improves(GridXY xy, int remaining) const {
        return !m_session->reached(indexOf(xy)) || (*m_session)[indexOf(xy)].remaining < remaining;
    }

    bool admits(const TileData& tile) const {
        if (!m_army) return m_param.cross || tile.passable();
        return tile.passable() && Movable(tile, m_army->group) &&
               (canStay(m_army, tile) || canPass(m_army, tile));
    }

    // An army moves through the city it stands in, but not about in it.
    bool isListed(const TileData& tile) const {
        if (!m_army) return true;
        const bool inSameFacility = tile.sheshiid != 0 && tile.sheshiid == getTile(m_param.xy)->sheshiid;
        return !inSameFacility && canStay(m_army, tile);
    }

    const CalcRangeParam& m_param;
    const DataArmy* m_army;
    SessionLease m_session = takeCalcSession();
    std::vector<Arrival> m_pending;  // a stack, so that no radius can overflow a task's own
    std::vector<GridXY> m_range;
};

std::vector<GridXY> disc(GridXY xy, int radius, bool includeSource, bool cross) {
    // A negative radius counts as 0 and finds the centre alone.
    std::vector<GridXY> tiles = calcRange({.xy = xy, .mp = std::max(radius, 0), .cross = cross});
    if (!includeSource) std::erase(tiles, xy);
    return tiles;
}

std::vector<GridXY> ring(GridXY xy, int max, int min, bool cross) {
    std::vector<GridXY> tiles = disc(xy, max, min == 0, cross);
    // From 2 to 3 steps is the disc of 3 minus the disc of 1; a minimum of 0 or 1 only decides
    // about the centre.
    if (min <= 1) return tiles;
    const SessionLease inner = takeCalcSession();
    for (const GridXY near : disc(xy, min - 1, false, cross)) inner->reach(indexOf(near));
    std::erase_if(tiles, [&](GridXY tile) { return inner->reached(indexOf(tile)); });
    return tiles;
}

}  // namespace

std::vector<GridXY> calcRange(const CalcRangeParam& param) {
    if (!inMap(param.xy)) return {};
    return RangeSearch(param).run();
}

std::vector<GridXY> getRange(GridXY xy, int radius, bool includeSource) {
    return disc(xy, radius, includeSource, false);
}

std::vector<GridXY> getRangeEx(GridXY xy, int max, int min) { return ring(xy, max, min, false); }

std::vector<GridXY> getRangeCross(GridXY xy, int radius, bool includeSource) {
    return disc(xy, radius, includeSource, true);
}

std::vector<GridXY> getRangeCrossEx(GridXY xy, int max, int min) { return ring(xy, max, min, true); }

std::vector<GridXY> getMoveRange(const DataArmy& army) {
    // Chosen once from where the army stands; crossing a shore on the way does not switch it.
    const int movement = army.onLand() ? army.yidong_l : army.yidong_w;
    return calcRange({.xy = army.cxy, .mp = movement, .darmy = &army, .zoc = true});
}

}  // namespace MapData
