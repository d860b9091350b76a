// What the computer knows of a city, gate or harbour, and of the roads that leave it.
#pragma once

#include <string>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/records/const/forces.h"
#include "state/records/fwd.h"
#include "state/records/weapons.h"

struct AIBuilding;

namespace ABLINKATTR {
inline constexpr int NORMAL_PATH = 1;  // there is a way without shallows or mountain trails
inline constexpr int NANSUO_PATH = 2;  // there is a way over them
inline constexpr int WATER = 4;
inline constexpr int REVERSE = 8;  // the link in the other direction holds the paths
}  // namespace ABLINKATTR

/// The road from one building to the next.
struct ABLink {
    AIBuilding* sourceAb = nullptr;
    AIBuilding* destAb = nullptr;
    int attr = 0;
    std::vector<GridXY> normal_path{};
    std::vector<GridXY> nansuo_path{};

    bool hasAttr(int bits) const { return (attr & bits) != 0; }
    /// Without a force, any way will do.
    bool CanPass(const DataGroup* group) const;
    /// Whether the owner of that end can.
    bool sourceCanPass() const;
    bool destCanPass() const;
    std::string DebugName() const;
};

struct AIAttackTarget {
    AIBuilding* ab = nullptr;
    int value = 0;  // the lower, the more inviting
};

struct AIBuilding {
    /// Works out the tiles that the building defends.
    explicit AIBuilding(DataBuilding& building);

    // Fixed once the map is surveyed.
    DataBuilding* building;
    std::vector<ABLink> nbalink;
    std::vector<GridXY> defend_range;
    std::vector<GridXY> defend_side_a;  // a harbour's water, or one side of a gate
    std::vector<GridXY> defend_side_b;

    // As of the last analysis, but for armies removed since, which leave the lists at once.
    int update_turn_gone = 0;
    AI_BUILDING_STATE state = AI_BUILDING_STATE::COMMON;
    int AI_riskValue = 0;  // the threat to an own building, or the strength of another's
    std::vector<DataArmy*> enemy_attack_armylist;
    std::vector<DataSheshi*> enemy_sheshilist;
    std::vector<DataArmy*> my_defend_armylist;
    std::vector<DataArmy*> my_attack_armylist;  // those sent against `attacktarget`
    std::vector<AIAttackTarget> sb_attacktargetlist;
    AIBuilding* sb_attacktarget = nullptr;
    AIBuilding* attacktarget = nullptr;
    AIBuilding* helptarget = nullptr;
    WeaponStock AI_needWp = DataHelper::initWeaponDic();
    WeaponStock AI_needWpPriority = DataHelper::initWeaponDic();
    int AI_needsoldier = 0;
    int war_value = 0;  // of its free officers
    int neizheng_value = 0;
    int need_war_cost =
        0;  // the officers' strength it asks for, as of the last balance in which it had a state
    int need_nz_cost = 0;

    DataSheshi& sheshi() const;
    /// Null when no road leads straight there.
    const ABLink* getLink(const AIBuilding& dest) const;

    std::string DebugName() const;
    std::string ToString() const;
    std::string StringAsTarget() const;
};
