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

/// The executors by weapon. Each is false, and has done nothing, for a tactic or target that is not its own,
/// but those of siege engines and warships log a tactic of another weapon themselves, and are true.
bool zhanfaQiang(const Tactic& tactic, DataArmy& target);
bool zhanfaJi(const Tactic& tactic, DataArmy& target);
bool zhanfaNu(const Tactic& tactic, DataArmy& target);
bool zhanfaJunma(const Tactic& tactic, DataArmy& target);
bool zhanfaWp1(const Tactic& tactic);  // siege engines
bool zhanfaWp3(const Tactic& tactic);  // warships

/// Two that serve several weapons: the push of spears and rams, and the fire arrows of bows, towers and
/// ships.
void zhanfaCommon1(const Tactic& tactic, DataArmy& target);
void zhanfaCommon2(const Tactic& tactic);

}  // namespace BattleHelper
