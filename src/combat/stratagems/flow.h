// The steps that all stratagems share: the price, the taunt, the roll, the spread, the counter and the merit.
#pragma once

#include "state/records/fwd.h"

namespace BattleHelper {

using ArmyTest = bool (*)(const DataArmy&);

/// The skill BAICHU lowers the cost.
void payMorale(DataArmy& army, int cost);
/// The army taunts its enemy, and then draws its success.
bool attempt(const DataArmy& army, float chance);
/// The same for a stratagem that helps: the army tells the outcome, and nobody is taunted.
bool attemptAid(const DataArmy& army, float chance);
/// What the target says when it falls for a stratagem, and when it sees through one.
void cryOut(const DataArmy& target);
void scoff(const DataArmy& target);

/// For an army with the skill LIANHUAN, draws one of the target's friends beside it. Otherwise null.
DataArmy* drawSecondVictim(const DataArmy& army, const DataArmy& target, ArmyTest eligible = nullptr);
/// Whether the target could turn a failed stratagem back, and the draw whether it does.
bool canCounter(const DataArmy& target);
bool drawCounter(const DataArmy& target);

/// Draws whether the stratagem is critical, and shows it.
bool drawCritical(const DataArmy& army, float chance);
int criticalDamage(int damage);
void rewardStratagem(const DataArmy& army, bool success);

/// A stratagem against one enemy army that can spread and be countered.
struct Wile {
    int cost;
    float (*chance)(const DataArmy& army, const DataArmy& target);
    void (*apply)(DataArmy& army, DataArmy& target);
    ArmyTest spreadsTo;
};
void playWile(const Wile& wile, DataArmy& army, DataArmy& target);

}  // namespace BattleHelper
