// The soldiers and durability lost when armies and facilities fight. Nothing here is drawn by chance.
#pragma once

#include <optional>

#include "state/map/grid_xy.h"
#include "state/map/map_object.h"
#include "state/records/const/armies.h"
#include "state/records/fwd.h"

struct SheshiDamage {
    int soldier = 0;
    int naijiu = 0;  // durability

    friend bool operator==(SheshiDamage, SheshiDamage) = default;
};

namespace DataHelper {

// The tactic of a plain attack is `ZHANFAID::ID_INVALID`. Armies are taken to stand on the tiles given.

/// Spears beat horses, horses beat halberds, and halberds beat spears.
float getWpParam(CONST::WEAPON attacker, CONST::WEAPON defender);

/// The soldiers that one army kills in another: at least 1.
int calcAttack_1(const DataArmy& source, GridXY sourceXy, const DataArmy& dest, GridXY destXy,
                 CONST::ZHANFAID tactic, bool ranged, bool critical);

/// An army against a facility, or a facility against an army. Any other pair is an error and gives nothing.
std::optional<SheshiDamage> calcAttackSheshi(MapObject source, MapObject dest, CONST::ZHANFAID tactic,
                                             bool ranged, GridXY sourceXy);
/// Its parts: the soldiers killed, and the durability lost to ordinary weapons and to rams.
int calcAttackSheshi_soldier(int attack, int defence, int attackers, int defenders, CONST::ZHANFAID tactic,
                             bool ranged);
int calcAttackSheshi_naijiu1(const DataArmy& army, GridXY xy, const DataSheshi& sheshi,
                             CONST::ZHANFAID tactic, bool ranged);
int calcAttackSheshi_naijiu2(const DataArmy& army, GridXY xy);

/// The soldiers that a building kills by dropping rocks.
int calcAttackLuoshi(const DataSheshi& sheshi, const DataArmy& army);

}  // namespace DataHelper
