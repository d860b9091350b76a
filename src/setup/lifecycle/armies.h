// The records of armies that set out and disband.
// Their place on the map is a separate matter: see `LogicHelper::addArmy` and `delArmy`.
#pragma once

#include "state/records/fwd.h"

namespace Datacenter {

/// An army of the building's legion, with its morale. Soldiers, weapons and stores are the caller's to give.
DataArmy& newDataArmy(DataBuilding& building, const HeroList& heroes);
/// An army of legion 1 of the facility's force, in full spirits.
DataArmy& newDataArmy(DataSheshi& camp, const HeroList& heroes);
/// Sends the officers back to their homes.
void removeDataArmy(DataArmy& army);

/// The lowest free id.
int genArmyId();

/// Hears of every army that is created or removed, for as long as it lives.
class ArmyObserver {
public:
    ArmyObserver();
    virtual ~ArmyObserver();
    ArmyObserver(const ArmyObserver&) = delete;
    ArmyObserver& operator=(const ArmyObserver&) = delete;

    virtual void OnAddArmy(DataArmy& army) = 0;
    virtual void OnDelArmy(DataArmy& army) = 0;
};

}  // namespace Datacenter
