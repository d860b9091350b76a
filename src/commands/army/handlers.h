// The commands of the army menu. Each offers the targets that `fillTargetLists` last found, and waits.
// False means that the player backed out: nothing has changed, and the army has not acted.
#pragma once

#include <vector>

#include "state/map/grid_xy.h"
#include "state/records/target_info.h"

namespace ArmyCmd {

bool cmdDaiming(DataArmy& army);  // stand by
bool cmdTuique(DataArmy& army);   // withdraw

bool cmdGongji(DataArmy& army);  // attack
bool cmdQigong(DataArmy& army);  // joint attack
bool cmdZhanfa1(DataArmy& army);
bool cmdZhanfa2(DataArmy& army);
bool cmdZhanfa3(DataArmy& army);
bool cmdDantiao(DataArmy& army);  // duel

bool cmdHuoji(DataArmy& army);
bool cmdMiehuo(DataArmy& army);
bool cmdRaoluan(DataArmy& army);
bool cmdWeibao(DataArmy& army);
bool cmdZhenjing(DataArmy& army);
bool cmdFubing(DataArmy& army);
bool cmdNeihong(DataArmy& army);
bool cmdYaoshu(DataArmy& army);
bool cmdLuolei(DataArmy& army);

bool cmdShezhi(DataArmy& army);  // build
bool cmdXiubu(DataArmy& army);   // repair

std::vector<GridXY> positionsOf(const TargetList& targets);

}  // namespace ArmyCmd
