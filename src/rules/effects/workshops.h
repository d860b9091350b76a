// Producing weapons and learning techniques.
#pragma once

#include "state/records/const/armies.h"
#include "state/records/const/forces.h"
#include "state/records/fwd.h"

namespace LogicHelper {

/// Whether the city has the technique and an idle workshop for the weapon.
bool canShengchan(const DataCity& city, CONST::WEAPON wp);
/// Hand weapons are made at once; an engine or a ship starts a task. Waits.
void doBingzhuang(DataCity& city, CONST::WEAPON wp, const HeroList& heroes);
/// Changes the stock, within its limits.
void doAddBingzhuang(DataBuilding& building, CONST::WEAPON wp, int amount);

/// Whether the city can begin to research it.
bool techCanSelect(const DataCity& city, CONST::TECHID tech);
void doAddTech(DataGroup& group, CONST::TECHID tech);

}  // namespace LogicHelper
