// The armies and facilities near a place, in the shapes that battle needs. Safe on any thread.
#pragma once

#include <span>
#include <vector>

#include "rules/formulas/map_objects.h"
#include "state/records/target_info.h"

namespace BattleHelper {

/// Combinations of the side bits of `GET_OBJ_OPTION`.
inline constexpr int kFriends = GET_OBJ_OPTION::MYSIDE | GET_OBJ_OPTION::ALLIES;
inline constexpr int kFriendsAndFoes = kFriends | GET_OBJ_OPTION::ENEMY;

/// The armies on these tiles that are on one of the `sides` of the force, in the order of the tiles.
std::vector<DataArmy*> armiesOn(std::span<const GridXY> tiles, int groupid, int sides);
/// The armies of its own force and its allies that stand next to it.
std::vector<DataArmy*> friendsBeside(const DataArmy& army);
/// An entry for each of the tiles that holds an object matching the `GET_OBJ_OPTION` bits.
TargetList targetsOn(std::span<const GridXY> tiles, int groupid, int options);

/// The passable tiles next to this one.
std::vector<GridXY> ringOf(GridXY xy);
bool isForest(GridXY xy);

}  // namespace BattleHelper
