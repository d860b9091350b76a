// The rank that a force has earned, and who should hold its offices.
#pragma once

#include <vector>

#include "base/table.h"
#include "state/records/const/forces.h"
#include "state/records/const/heroes.h"
#include "state/records/fwd.h"

namespace DataHelper {

/// Every office of the force's system, with its proposed holder or null.
Table<CONST::GUANZHI, DataHero*> calcAutoGuanzhi(const DataGroup& group);
/// Gives each office in turn to the first of the heroes if he has the merit for it, and takes him off the
/// list.
void fillHeroInGuanzhiList(Table<CONST::GUANZHI, DataHero*>& holders,
                           const std::vector<const GuanzhiInfo*>& offices, HeroList& heroes);
/// Those of the force, but for its ruler, who have the merit for the office.
HeroList calcHerolistForGuanzhi(const DataGroup& group, const GuanzhiInfo& office);

CONST::JUEWEI calcJuewei(const DataGroup& group);

}  // namespace DataHelper
