#include "combat/tactics/tactic.h"

#include "base/log.h"
#include "rules/field/armies.h"
#include "rules/formulas/weapon_classes.h"
#include "rules/tally.h"
#include "state/records/army.h"
#include "state/records/const/enum_names.h"

namespace BattleHelper {
namespace {

using CONST::WEAPON;

bool executeByWeapon(const Tactic& tactic) {
    const DataArmy& source = tactic.source;
    if (!source.onLand()) return zhanfaWp3(tactic);
    if (DataHelper::isLandBigWp(source.wp_l)) return zhanfaWp1(tactic);

    DataArmy* target = tactic.target.army();
    if (!target) return false;
    switch (source.wp_l) {
        case WEAPON::QIANG: return zhanfaQiang(tactic, *target);
        case WEAPON::JI: return zhanfaJi(tactic, *target);
        case WEAPON::NU: return zhanfaNu(tactic, *target);
        case WEAPON::JUNMA: return zhanfaJunma(tactic, *target);
        default: return false;
    }
}

}  // namespace

void executeTactic(const Tactic& tactic) {
    ++Tally::tactics;
    LogicHelper::faceArmyTo(tactic.source, tactic.xy);
    if (!executeByWeapon(tactic)) {
        Log::error("invalid branch:army:{0},zfid={1}", tactic.source.DebugName(), tactic.id);
    }
}

}  // namespace BattleHelper
