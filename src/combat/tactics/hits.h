// The steps that the executors of all tactics are made of.
#pragma once

#include <functional>

#include "combat/tactics/tactic.h"
#include "ports/script.h"

namespace BattleHelper {

/// Puts a pushed or charging army on a tile, with the weapon for that ground.
void setArmyPos(DataArmy& army, GridXY xy);

/// The soldiers that the tactic kills in an army standing on `xy`.
int damageTo(const Tactic& tactic, const DataArmy& army, GridXY xy);
/// The same, for a blow whose executor decides whether it is a shot, whatever weapon the tactic belongs to.
int damageTo(const Tactic& tactic, const DataArmy& army, GridXY xy, bool ranged);
/// Deals that damage to the army where it stands, and returns it.
int hitArmy(const Tactic& tactic, DataArmy& army);
/// The share of a hit that reaches those beside its victim, plus a draw from `least` up to `bound`.
int drawCollateral(int damage, int least, int bound);

/// Once for each tactic.
void rewardAttacker(const Tactic& tactic);
/// Destroys a struck army that has no soldiers left or is `leaderless`; any other learns from the blow.
/// True when it fights on.
bool settleArmy(const Tactic& tactic, DataArmy& army, bool leaderless = false);
/// The same for the riders' blow, whatever tactic they were given: a survivor learns as from a normal attack,
/// and the fallen are taken as without a tactic.
bool settleRidden(const Tactic& tactic, DataArmy& army, bool leaderless);

/// The damage to a facility, which the script may replace. Nothing when the script has removed either party.
std::optional<ports::FacilityDamage> damageTo(const Tactic& tactic, DataSheshi& sheshi);
/// Deals it, rewards the attacker, and destroys or takes the facility if it is beaten. `afterGarrison` comes
/// between the losses of soldiers and of durability. True when the facility holds.
bool hitFacility(const Tactic& tactic, DataSheshi& sheshi, ports::FacilityDamage damage,
                 const std::function<void()>& afterGarrison = {});

}  // namespace BattleHelper
