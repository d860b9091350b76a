// Who is best suited for an office that fell vacant. These only propose, and give null when nobody qualifies.
#pragma once

#include <vector>

#include "state/records/fwd.h"

namespace AIHelper {

/// The cleverest officer apart from the ruler.
DataHero* selectJunshi(const DataGroup& group);
/// The ruler or a legion's leader if he is in residence, else the highest office.
DataHero* selectTaishou(const DataBuilding& building);
/// The ruler if he serves in the legion, else whoever may command the most soldiers.
DataHero* selectLeader(const DataSubGroup& legion);
/// For a legion that would be formed of these areas. The ruler has no precedence here.
DataHero* selectLeader(const std::vector<DataCity*>& areas);
/// A designated successor, else a child of the old ruler, else the officer of the greatest merit.
DataHero* selectMaster(const DataGroup& group, const DataHero* oldMaster);

}  // namespace AIHelper
