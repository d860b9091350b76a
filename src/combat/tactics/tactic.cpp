/*
 * Hands a tactic to the executor that fits the attacker's position and weapon. An attacker off the
 * land goes to zhanfaWp3 whatever its land weapon is; on land, siege engines go to zhanfaWp1, and
 * four other weapons have executors that need an army as target. Combinations without an executor
 * are logged before the attacker is turned.
 */
#include "combat/tactics/tactic.h"

#include "base/log.h"
#include "rules/field/armies.h"
#include "rules/formulas/weapon_classes.h"
#include "rules/tally.h"
#include "state/records/army.h"

namespace BattleHelper {
namespace {

using CONST::WEAPON;

using FieldExecutor = void (*)(const Tactic&, DataArmy&);

FieldExecutor fieldExecutorOf(WEAPON weapon) {
    switch (weapon) {
        case WEAPON::QIANG: return zhanfaQiang;
        case WEAPON::JI: return zhanfaJi;
        case WEAPON::NU: return zhanfaNu;
        case WEAPON::JUNMA: return zhanfaJunma;
        default: return nullptr;
    }
}

}  // namespace

void executeTactic(const Tactic& tactic) {
    // Counted before the check below, so a rejected tactic is in the tally too.
    ++Tally::tactics;
    DataArmy& source = tactic.source;
    const bool siege = DataHelper::isLandBigWp(source.wp_l);
    DataArmy* target = tactic.target.army();
    // Stays null for a facility, so the last branch below is reached only with a valid `target`.
    const FieldExecutor field = target ? fieldExecutorOf(source.wp_l) : nullptr;
    // Only engines storm a facility from land, and only these weapons have tactics of their own against
    // armies.
    if (source.onLand() && !siege && !field) return Log::error("invalid branch");

    LogicHelper::faceArmyTo(source, tactic.xy);
    if (!source.onLand()) zhanfaWp3(tactic);
    else if (siege) zhanfaWp1(tactic);
    else field(tactic, *target);
}

}  // namespace BattleHelper
