/*
 * Writes the losses of battle into armies and facilities, shows them on the map, and destroys the
 * beaten. The functions that take something away never destroy: the caller tests isFighting,
 * isBeaten or the soldiers left, and then calls destroyArmy or destroyFacility. Those two do
 * nothing to a victim that is already removed, so a second call has no effect.
 */
#include "combat/losses.h"

#include <cstdint>

#include "base/numeric.h"
#include "base/translate.h"
#include "ports/effects.h"
#include "rules/effects/army_death.h"
#include "rules/effects/occupation.h"
#include "rules/field/armies.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"

namespace BattleHelper {
namespace {

using CONST::FLYNUMBERTYPE;

// A script may name any damage at all.
int minus(int value, int loss) { return saturate<int>(std::int64_t{value} - loss); }

}  // namespace

void showChange(GridXY xy, int amount, FLYNUMBERTYPE type, Wait wait) {
    ports::effects().playFlyNumber(xy, amount, type, wait == Wait::Yes);
}

void showCritical(const DataArmy& army, Wait wait) {
    ports::effects().playFlyText(army.cxy, CONST::FLYTEXTTYPE::CRITICAL, wait == Wait::Yes);
}

void ArmyTalk(const DataArmy& army, std::string_view key) {
    ports::effects().playBubbleTalk(army.cxy, Translate::Str(key));
}

void loseSoldiers(DataArmy& army, int soldiers, Wait wait) {
    if (army.removed()) return;
    // minus calculates in 64 bits and then limits the result to an int, so an enormous loss cannot
    // wrap round into a gain. It does not stop at zero: 100 soldiers less 250 hands -150 to
    // setSoldier.
    army.setSoldier(minus(army.soldier, soldiers));
    // The number shown is the whole blow, even when fewer soldiers were there to lose.
    showChange(army.cxy, minus(0, soldiers), FLYNUMBERTYPE::SOLDIER, wait);
}

void loseMorale(DataArmy& army, int morale) {
    if (army.removed()) return;
    // Unlike soldiers, morale is capped before it is shown: with 10 left, a loss of 25 takes 10
    // and shows -10.
    const int lost = std::min(morale, army.qili);
    army.setQili(army.qili - lost);
    showChange(army.cxy, -lost, FLYNUMBERTYPE::QILI);
}

void loseGarrison(DataSheshi& sheshi, int soldiers, GridXY shownAt) {
    // A facility without a building has no garrison, so nothing is written and no number rises.
    if (!sheshi.building) return;
    sheshi.building->setSoldier(minus(sheshi.building->soldier, soldiers));
    showChange(shownAt, minus(0, soldiers), FLYNUMBERTYPE::SOLDIER);
}

void loseDurability(DataSheshi& sheshi, int hp, GridXY shownAt) {
    if (sheshi.removed()) return;
    sheshi.setHp(minus(sheshi.hp, hp));
    showChange(shownAt, minus(0, hp), FLYNUMBERTYPE::NAIJIU);
}

void throwIntoDisorder(DataArmy& army, CONST::ARMYSTATE state, int turns) {
    // The turns are added to those still to run, so 2 left and 1 more make 3. With none added, the
    // state still changes and the turn still ends.
    army.setBadcount(army.badcounts + turns);
    LogicHelper::setArmyState(army, state);
    LogicHelper::setArmyActed(army, true);
}

bool inGoodOrder(const DataArmy& army) { return army.state == CONST::ARMYSTATE::NORMAL; }

bool isFighting(const DataArmy& army) { return !army.removed() && army.soldier > 0; }

bool isBeaten(const DataSheshi& sheshi) {
    // Without a building, durability alone decides.
    return sheshi.hp < 1 || (sheshi.building && sheshi.building->soldier < 1);
}

void destroyArmy(DataArmy& victim, DataArmy& victor, CONST::ZHANFAID tactic) {
    if (victim.removed()) return;
    // A victor that is gone itself, or is on the victim's side, gets no credit: doArmyDead then
    // receives an empty object, though still the tactic.
    const bool credited = !victor.removed() && victor.groupid != victim.groupid;
    LogicHelper::doArmyDead(victim, credited ? MapObject{&victor} : MapObject{}, tactic);
}

void destroyFacility(DataSheshi& victim, DataArmy& victor) {
    if (victim.removed()) return;
    // An attacker that fell to the same blow still brought it down; then nobody takes what falls. What falls
    // to its own side's blow falls as if to no army: a force neither takes its own building nor holds a
    // grudge against itself.
    LogicHelper::doSheshiDead(victim, victor.groupid != victim.groupid ? &victor : nullptr);
}

}  // namespace BattleHelper
