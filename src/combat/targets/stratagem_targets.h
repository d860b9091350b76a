// What an army's stratagems can be aimed at. A list is empty when the army lacks the morale.
#pragma once

#include <span>
#include <vector>

#include "state/records/fwd.h"
#include "state/records/target_info.h"

namespace ArmyCmd {

/// The tiles that the checks below look at, for an army where it stands.
struct StratagemAreas {
    std::vector<GridXY> dousing;  // checkMiehuo
    std::vector<GridXY> wiles;    // checkRaoluan, checkWeibao, checkZhenjing, checkFubing, checkNeihong
    std::vector<GridXY> magic;    // checkYaoshu, checkLuolei
};
StratagemAreas stratagemAreas(const DataArmy& army);

/// Fire: dry ground around `centre` that does not burn yet, and is empty or held by an enemy.
TargetList checkHuoji(const DataArmy& army, GridXY centre);
/// Extinguishing: the tiles that burn.
TargetList checkMiehuo(const DataArmy& army, std::span<const GridXY> tiles);
/// Confusion and false report: the enemy armies not in that state already.
TargetList checkRaoluan(const DataArmy& army, std::span<const GridXY> tiles);
TargetList checkWeibao(const DataArmy& army, std::span<const GridXY> tiles);
/// Calming: friendly armies in disorder.
TargetList checkZhenjing(const DataArmy& army, std::span<const GridXY> tiles);
/// Ambush: enemy armies, for foot soldiers in a forest.
TargetList checkFubing(const DataArmy& army, std::span<const GridXY> tiles);
/// Infighting: enemy armies, each with the neighbours it can be turned against as its `associate`.
TargetList checkNeihong(const DataArmy& army, std::span<const GridXY> tiles);
/// Sorcery: enemy armies. Thunder: enemy armies and facilities.
TargetList checkYaoshu(const DataArmy& army, std::span<const GridXY> tiles);
TargetList checkLuolei(const DataArmy& army, std::span<const GridXY> tiles);

}  // namespace ArmyCmd
