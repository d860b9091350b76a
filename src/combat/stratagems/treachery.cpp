// Ambush and infighting: the two stratagems that cost an army soldiers without a fight.
#include "base/random.h"
#include "combat/attack/strike.h"
#include "combat/losses.h"
#include "combat/stratagems/flow.h"
#include "combat/stratagems/stratagems.h"
#include "combat/targets/nearby.h"
#include "combat/targets/stratagem_targets.h"
#include "ports/effects.h"
#include "rules/effects/army_death.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/stratagem_chances.h"
#include "rules/formulas/stratagem_damage.h"
#include "state/map/hex.h"
#include "state/map/ranges.h"
#include "state/records/army.h"
#include "state/records/cfg/limits.h"

namespace BattleHelper {
namespace {

using CONST::SKILLID;
using DataHelper::isSucc;
using DataHelper::randomOneInList;

constexpr int kAmbushMoraleLoss = 10;

// Also runs with the roles swapped when playWile turns a failed ambush back, so it must not assume
// that `source` is the army whose turn it is.
void applyFubing(DataArmy& source, DataArmy& dest) {
    cryOut(dest);
    const float criticalChance = DataHelper::CalcFubingCritical(source, dest);
    // A negative result of the formula would otherwise add soldiers to the target.
    int damage = std::max(0, DataHelper::CalcFubingDamage(source, dest));
    const bool critical = drawCritical(source, criticalChance);
    if (critical) damage = criticalDamage(damage);

    dest.setSoldier(dest.soldier - damage);
    ports::effects().playFubing(dest, critical);
    showChange(dest.cxy, -damage, CONST::FLYNUMBERTYPE::SOLDIER);
    loseMorale(dest, kAmbushMoraleLoss);
    // Leaves before the disorder draw, since a destroyed army must not be given a state.
    if (dest.soldier < 1) return destroyArmy(dest, source);
    if (isSucc(DataHelper::CalcFubingConfuse())) {
        // A critical ambush adds one turn: 2 become 3.
        throwIntoDisorder(dest, CONST::ARMYSTATE::CONFUSE,
                          DataHelper::calcBadCount(source, dest) + (critical ? 1 : 0));
    }
}

bool standsInForest(const DataArmy& army) { return isForest(army.cxy); }

// The dupe strikes one of its neighbours, who does not strike back.
void applyNeihong(const DataArmy& source, DataArmy& dupe, const std::vector<DataArmy*>& neighbours) {
    // With nobody to strike, the stratagem passes without a cry or an effect, although its roll
    // succeeded.
    if (neighbours.empty()) return;
    DataArmy& victim = *randomOneInList(neighbours);
    cryOut(dupe);
    attackAtom(dupe, victim, {.critical = isSucc(DataHelper::CalcNeihongCritical(source, dupe))});
    // doArmyDead is told of no victor, unlike destroyArmy.
    if (victim.soldier < 1) LogicHelper::doArmyDead(victim);
}

// Finds none when the army lacks the morale for another such stratagem, although it will pay none.
TargetList& findDupes(DataArmy& army) {
    const int range = army.hasSkill(SKILLID::GUIMOU) ? 2 : 1;
    // The result is stored in the army and returned by reference, so a caller that filters it also
    // changes army.pre_neihong.
    return army.pre_neihong = ArmyCmd::checkNeihong(army, MapData::getRange(army.cxy, range, false));
}

void inciteOneOf(const DataArmy& source, const TargetList& dupes) {
    if (dupes.empty()) return;
    // A copy, which stays valid even if the stored list is rebuilt during the strike.
    const TargetInfo dupe = randomOneInList(dupes);
    applyNeihong(source, *dupe.target.army(), dupe.associate);
}

void spreadInfighting(DataArmy& army, const DataArmy& target) {
    if (army.removed() || !army.hasSkill(SKILLID::LIANHUAN)) return;
    TargetList& dupes = findDupes(army);
    // The search starts from the army's own tile, so it also finds dupes far from the first one.
    // Only those on tiles next to the first dupe are kept.
    std::erase_if(dupes,
                  [&](const TargetInfo& dupe) { return !MapData::isHexNeighor(dupe.pos, target.cxy); });
    inciteOneOf(army, dupes);
}

}  // namespace

void doFubing(DataArmy& army, DataArmy& target) {
    playWile({Cfg::ARMY::QILI_FUBING, DataHelper::CalcFubingSucc, applyFubing, standsInForest}, army, target);
}

// Follows the order of playWile but cannot use it, because each dupe needs a list of neighbours to
// strike. The spread and the counter therefore choose from findDupes, which supplies that list as
// `associate`.
void doNeihong(DataArmy& army, DataArmy& target) {
    payMorale(army, Cfg::ARMY::QILI_NEIHONG);
    const bool success = attempt(army, DataHelper::CalcNeihongSucc(army, target));
    if (success) {
        applyNeihong(army, target, friendsBeside(target));
        spreadInfighting(army, target);
    } else {
        scoff(target);
        // The target now incites in its turn, and its dupe is drawn from the armies found around
        // it, which need not be the army that failed.
        if (canCounter(target)) inciteOneOf(target, findDupes(target));
    }
    rewardStratagem(army, success);
}

}  // namespace BattleHelper
