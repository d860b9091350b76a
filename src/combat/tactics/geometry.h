// Whom a tactic hits and where it leaves the armies, for an attacker on `sxy` and a target on `dxy`.
// These only read, so the AI can try them from other tiles and on other threads.
#pragma once

#include <vector>

#include "state/map/map_object.h"
#include "state/records/const/armies.h"

namespace BattleHelper {

struct Push {
    GridXY d_toxy;         // where the target is driven
    GridXY d_endxy;        // where it stops
    MapObject obstacle{};  // what it runs into
};

/// The tiles on which attacker and target end.
struct Manoeuvre {
    GridXY s_endxy;
    GridXY d_endxy;
};

/// TUCI and S_MENGZHUANG push one tile, ERDUANTUCI two. Any other tactic is an error and moves nothing.
Push calcZhanfaQiangMengzhuangRs(GridXY sxy, GridXY dxy, CONST::ZHANFAID tactic);
/// The attacker steps back and drags the target after him.
Manoeuvre calcZhanfaXiongshouRs(GridXY sxy, GridXY dxy);
/// Both advance: one tile for TUJI, two for TUJIN. The attacker charges at the target's last tile.
Manoeuvre calcZhanfaTujiTujinRs(GridXY sxy, GridXY dxy, CONST::ZHANFAID tactic);
/// The attacker rides through the target.
Manoeuvre calcZhanfaTupo(const DataArmy& source, GridXY sxy, GridXY dxy);

/// The enemies on three tiles of the ring from the target on (HENGSHAO), or on all of it.
std::vector<DataArmy*> calcZhanfaHengshaoXuanfengRs(const DataArmy& source, GridXY sxy, GridXY dxy,
                                                    CONST::ZHANFAID tactic);
/// The enemies in a straight line between the two, nearest first. Not the target itself.
std::vector<DataArmy*> calcZhanfaGuanchuanRs(const DataArmy& source, GridXY sxy, const DataArmy& dest,
                                             GridXY dxy);
/// Every army within range, friend or foe, except those under a truce.
std::vector<DataArmy*> calcZhanfaLuansheRs(const DataArmy& source, GridXY sxy);

}  // namespace BattleHelper
