/*
 * Clears the list before filling it, so that a repeated call leaves no stale or doubled entries,
 * and keeps the order of `kAuraSkills`.
 */
#include "rules/formulas/auras.h"

#include "state/records/army.h"

namespace DataHelper {

void initArmyBuf(DataArmy& army) {
    army.buflist.clear();
    for (const CONST::SKILLID skill : kAuraSkills) {
        if (army.hasSkill(skill))
            army.buflist.push_back({.skill = skill, .range = kAuraRange, .isSource = true});
    }
}

}  // namespace DataHelper
