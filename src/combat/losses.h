// What every kind of fighting does to its victims. A loss is written first and shown after.
// Scripts run in the middle of a battle, so each operation leaves alone what has been removed meanwhile.
#pragma once

#include <string_view>

#include "state/map/map_object.h"
#include "state/records/const/armies.h"

namespace BattleHelper {

enum class Wait { No, Yes };

/// How much more a facility smokes after a blow at close quarters.
inline constexpr int kBurnLevelsOfABlow = 2;

/// The number that rises from a tile.
void showChange(GridXY xy, int amount, CONST::FLYNUMBERTYPE type, Wait wait = Wait::Yes);
void showCritical(const DataArmy& army, Wait wait = Wait::Yes);
/// Waits for a speech bubble with the text of this key.
void ArmyTalk(const DataArmy& army, std::string_view key);

void loseSoldiers(DataArmy& army, int soldiers, Wait wait = Wait::Yes);
/// No more than it has.
void loseMorale(DataArmy& army, int morale);
/// Only a city, gate or harbour has a garrison to lose. The number rises from `shownAt`.
void loseGarrison(DataSheshi& sheshi, int soldiers, GridXY shownAt);
void loseDurability(DataSheshi& sheshi, int hp, GridXY shownAt);

/// Confuses or misleads the army for `turns` more turns, and ends its present one.
void throwIntoDisorder(DataArmy& army, CONST::ARMYSTATE state, int turns = 0);
bool inGoodOrder(const DataArmy& army);

/// Still on the map, with soldiers left.
bool isFighting(const DataArmy& army);
/// Its durability or its garrison is gone.
bool isBeaten(const DataSheshi& sheshi);

/// Destroy the victim, and wait for all that follows. Friendly fire takes no captive and no city.
void destroyArmy(DataArmy& victim, DataArmy& victor, CONST::ZHANFAID tactic = CONST::ZHANFAID::ID_INVALID);
void destroyFacility(DataSheshi& victim, DataArmy& victor);

}  // namespace BattleHelper
