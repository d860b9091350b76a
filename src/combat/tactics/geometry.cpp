/*
 * Works out, without changing anything, which armies a tactic hits and on which tiles the two
 * parties end. Moves are built on tilesBehind, which lists the tiles in line behind an army, and
 * stop at the first occupied one. Hits are built by collecting tiles and keeping the armies on
 * them that match a side. The attacker's tile is passed in separately, so a position can be tried
 * before it is taken.
 */
#include "combat/tactics/geometry.h"

#include <algorithm>

#include "base/log.h"
#include "combat/attack/reach.h"
#include "combat/targets/nearby.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/map/movement.h"
#include "state/map/ranges.h"
#include "state/records/army.h"
#include "state/records/const/enum_names.h"

namespace BattleHelper {
namespace {

using CONST::ZHANFAID;

constexpr std::size_t kSweptTiles = 3;
constexpr int kLongestPierce = 10;

bool isOccupied(GridXY xy) { return static_cast<bool>(DataHelper::getObjAtTile(xy)); }

// Up to `depth` passable tiles in line behind `to`, as seen from its neighbour `from`. A scenario may give a
// tactic a longer range; from afar it moves nobody.
std::vector<GridXY> tilesBehind(GridXY from, GridXY to, int depth) {
    // A direction is taken only between neighbours. The empty list makes each caller return the
    // starting tiles.
    if (!MapData::isHexNeighor(from, to)) return {};
    return MapData::crossGridDir(to, MapData::calcGridDir(from, to), depth);
}

}  // namespace

Push calcZhanfaQiangMengzhuangRs(GridXY sxy, GridXY dxy, ZHANFAID tactic) {
    // Starts as a push that goes nowhere, which is also the answer when no tile lies behind.
    Push push{dxy, dxy};
    if (tactic != ZHANFAID::TUCI && tactic != ZHANFAID::ERDUANTUCI && tactic != ZHANFAID::S_MENGZHUANG) {
        Log::error("zhanfaId err:{0}", tactic);
        return push;
    }
    for (const GridXY xy : tilesBehind(sxy, dxy, tactic == ZHANFAID::ERDUANTUCI ? 2 : 1)) {
        push.d_toxy = xy;
        push.obstacle = DataHelper::getObjAtTile(xy);
        // With free tile A and occupied tile B behind the target, ERDUANTUCI gives d_toxy B and
        // d_endxy A. If A is occupied, d_toxy is A and d_endxy stays the target's own tile.
        if (push.obstacle) break;
        push.d_endxy = xy;
    }
    return push;
}

Manoeuvre calcZhanfaXiongshouRs(GridXY sxy, GridXY dxy) {
    // The arguments are swapped on purpose: seen from the target, the tile behind the attacker is
    // the one he backs into.
    const std::vector<GridXY> rear = tilesBehind(dxy, sxy, 1);
    if (rear.empty() || isOccupied(rear.front())) return {sxy, dxy};
    return {rear.front(), sxy};
}

Manoeuvre calcZhanfaTujiTujinRs(GridXY sxy, GridXY dxy, ZHANFAID tactic) {
    Manoeuvre charge{sxy, dxy};
    for (const GridXY xy : tilesBehind(sxy, dxy, tactic == ZHANFAID::TUJI ? 1 : 2)) {
        if (isOccupied(xy)) break;
        // The attacker follows one tile behind. With A and B free, TUJIN goes from {dxy, A} to {A,
        // B}; with B occupied it stays at {dxy, A}.
        charge = {charge.d_endxy, xy};
    }
    return charge;
}

Manoeuvre calcZhanfaTupo(const DataArmy& source, GridXY sxy, GridXY dxy) {
    const std::vector<GridXY> beyond = tilesBehind(sxy, dxy, 1);
    const bool open =
        !beyond.empty() && MapData::Movable(beyond.front(), source.group) && !isOccupied(beyond.front());
    return {open ? beyond.front() : sxy, dxy};
}

std::vector<DataArmy*> calcZhanfaHengshaoXuanfengRs(const DataArmy& source, GridXY sxy, GridXY dxy,
                                                    ZHANFAID tactic) {
    std::vector<GridXY> arc = ringOf(sxy);
    if (tactic == ZHANFAID::HENGSHAO) {
        // Turns the ring so that it begins with the target: from a, b, c, d, e, f with the target
        // on c, the sweep covers c, d and e.
        std::ranges::rotate(arc, std::ranges::find(arc, dxy));
        arc.resize(std::min(arc.size(), kSweptTiles));
    }
    return armiesOn(arc, source.groupid, GET_OBJ_OPTION::ENEMY);
}

std::vector<DataArmy*> calcZhanfaGuanchuanRs(const DataArmy& source, GridXY sxy, const DataArmy& dest,
                                             GridXY dxy) {
    std::vector<DataArmy*> pierced =
        armiesOn(MapData::crossGridList(sxy, dxy, kLongestPierce), source.groupid, GET_OBJ_OPTION::ENEMY);
    std::erase(pierced, &dest);
    return pierced;
}

std::vector<DataArmy*> calcZhanfaLuansheRs(const DataArmy& source, GridXY sxy) {
    // The land under `sxy` sets the range, not the land under the army, so `sxy` must be a tile of
    // the map.
    const AttackRange range = getAttackRange(source, MapData::getTile(sxy)->kindOfLand(), ZHANFAID::LUANSHE);
    return armiesOn(MapData::getRangeCrossEx(sxy, range.max, range.min), source.groupid, kFriendsAndFoes);
}

}  // namespace BattleHelper
