// Patrols, drills, conscription and trade. Each waits; the caller has checked that it is allowed.
#pragma once

#include "state/records/fwd.h"

namespace LogicHelper {

void doXuncha(DataCity& city, const HeroList& heroes);
void doXunlian(DataBuilding& building, const HeroList& heroes);
void doZhengbing(DataCity& city, int soldier, const HeroList& heroes);

/// Whether merchants are in the city this month.
bool hasShangren(const DataCity& city);
/// `gold` and `food` are the city's stores after the trade.
void doShangren(DataCity& city, int gold, int food, DataHero& hero);

}  // namespace LogicHelper
