// The offices of a force's court.
#pragma once

#include "base/table.h"
#include "state/records/const/heroes.h"
#include "state/records/fwd.h"

/// Each office with its holder, or null.
using OfficeTable = Table<CONST::GUANZHI, DataHero*>;

namespace LogicHelper {

void vacateAllOffices(DataGroup& group);

/// Makes him the ruler, who holds no office.
void enthrone(DataGroup& group, DataHero& ruler);

/// Afterwards exactly the offices of the table are held.
void doApplyGuanzhi(DataGroup& group, const OfficeTable& offices);

/// Logs the force's offices, and then those of the table, each with their total pay.
void printGroupGuanzhi(const DataGroup& group, const OfficeTable& offices);

}  // namespace LogicHelper
