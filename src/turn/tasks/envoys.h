// Sending one hero to another force: to recruit, to negotiate or to scheme.
// Each charges his legion's command points, and his home for the gold that he carries.
#pragma once

#include "state/records/fwd.h"

namespace TaskHelper {

/// Where its ruler receives envoys. Null for no force, or one without a ruler.
DataBuilding* courtOf(const DataGroup* group);

DataTask& startDengyongTask(DataBuilding& building, DataHero& recruiter, const DataHero& target);

/// A gift, a cease-fire of so many turns, an alliance.
DataTask& startWJQinshan(DataHero& envoy, const DataGroup& host);
DataTask& startWJTingzhan(DataHero& envoy, const DataGroup& host, int gold, int xuns);
DataTask& startWJTongmeng(DataHero& envoy, const DataGroup& host, int gold);
/// Asks an ally to attack. The price is fixed, and is paid only when he agrees.
DataTask& startWJYuanjun(DataHero& envoy, const DataBuilding& ally, const DataBuilding& enemy);

/// Sets the host against another force, turns a governor, spreads rumours.
DataTask& startJLErhu(DataHero& agent, const DataGroup& host, const DataGroup& target);
DataTask& startJLQuhu(DataHero& agent, const DataCity& city);
DataTask& startJLLiuyan(DataHero& agent, const DataBuilding& building);

}  // namespace TaskHelper
