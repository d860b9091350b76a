// The fate of captured officers: deciding it, carrying it out, and the way home of those who go free.
#pragma once

#include "state/records/fwd.h"

struct ProcZhanfuParam;

namespace LogicHelper {

/// Sets every fate to release.
void initZhanfuState(const HeroList& captives);

/// Decides each captive's `zhanfu_rs`. The player is asked when the first captor is of his legion 1. Waits.
void procZhanfu(const HeroList& captors, const HeroList& captives, const ProcZhanfuParam& options);

/// Carries out the decided fates, and waits for the executions. An army only keeps or kills.
void applyZhanfu(DataArmy& army, const HeroList& captives);
/// With `groupDead`, those released have no force to return to.
void applyZhanfu(DataBuilding& building, const HeroList& captives, bool groupDead);

/// Whether a ruler, or a legion's leader, is among those who were not released.
bool checkNeedRefreshGroup(const HeroList& captives);
bool checkNeedRefreshSubGroup(const HeroList& captives);

/// Releases an army's or a building's captives, who set out for home. Those without one become free heroes.
void freeFulu(HeroList captives);
/// Releases one captive, who sets out for home from `from`. One without a home becomes a free hero.
void releaseFulu(DataHero& captive, DataBuilding& from);
/// The officers set out from this area for home, each by himself. Those without one become free heroes.
void backBuilding(DataCity& fromArea, HeroList officers);

}  // namespace LogicHelper
