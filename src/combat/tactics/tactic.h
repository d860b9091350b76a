// A tactic that has been paid for and has succeeded, and the executors that play it out.
#pragma once

#include "state/map/map_object.h"
#include "state/records/const/armies.h"

namespace BattleHelper {

struct Tactic {
    DataArmy& source;
    MapObject target;
    GridXY xy;  // the tile that the order named
    CONST::ZHANFAID id;
    bool critical;
};

/// Turns the attacker, and waits for the executor of his weapon: movement, losses, casualties, experience and
/// the destruction of what fell. A tactic's hits on armies cannot miss, and no script replaces their damage.
void executeTactic(const Tactic& tactic);

/// The executors by weapon, once the attacker has turned. A tactic of another weapon does nothing, though
/// horsemen still ride into the target, and halberdiers, engines and warships log it.
void zhanfaQiang(const Tactic& tactic, DataArmy& target);
void zhanfaJi(const Tactic& tactic, DataArmy& target);
void zhanfaNu(const Tactic& tactic, DataArmy& target);
void zhanfaJunma(const Tactic& tactic, DataArmy& target);
void zhanfaWp1(const Tactic& tactic);  // siege engines
void zhanfaWp3(const Tactic& tactic);  // warships

/// Two that serve several weapons: the push of spears and rams, and the fire arrows of bows, towers and
/// ships.
void zhanfaCommon1(const Tactic& tactic, DataArmy& target);
void zhanfaCommon2(const Tactic& tactic);

}  // namespace BattleHelper
