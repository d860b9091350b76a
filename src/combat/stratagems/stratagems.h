// The nine stratagems of an army in the field. Each pays its morale, draws its success and waits for all that
// follows. The caller has checked the target (combat/targets/) and marks the army as having acted.
#pragma once

#include <vector>

#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

namespace BattleHelper {

void doHuoji(DataArmy& army, GridXY xy);            // fire
void doMiehuo(DataArmy& army, GridXY xy);           // extinguishing
void doRaoluan(DataArmy& army, DataArmy& target);   // confusion
void doWeibao(DataArmy& army, DataArmy& target);    // false report
void doZhenjing(DataArmy& army, DataArmy& target);  // calming
void doFubing(DataArmy& army, DataArmy& target);    // ambush
void doNeihong(DataArmy& army, DataArmy& target);   // infighting
void doYaoshu(DataArmy& army, DataArmy& target);    // sorcery
void doLuolei(DataArmy& army, GridXY xy);           // thunder

/// The armies that sorcery strikes, the target first, and the tiles that thunder strikes. Both only read.
std::vector<DataArmy*> CalcYaoshuRs(DataArmy& target);
std::vector<GridXY> CalcLuoleiRange(GridXY xy);

}  // namespace BattleHelper
