/*
 * Lets an army raise a facility and work on it. doShezhi sets up the site, pays for it and gives
 * the standing order, then hands over to doXiubu, the single turn of work that repairs use too.
 */
#include "combat/facilities/field_works.h"

#include "ports/effects.h"
#include "rules/effects/facilities.h"
#include "rules/field/armies.h"
#include "rules/field/facilities.h"
#include "state/records/army.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"

namespace BattleHelper {

void doShezhi(DataArmy& army, int sheshitype, GridXY xy) {
    DataSheshi& site = LogicHelper::addSheshi(army.groupid, xy, sheshitype);
    if (army.removed() || site.removed()) return;  // the script has heard of the new facility

    army.setGold(army.gold - site.sheshiinfo->cost);
    // The order to build refers to the site by this id.
    army.targetid = site.id;
    LogicHelper::setArmyDelegate(army, CONST::ARMYDELEGATE::BUILD);
    doXiubu(army, site);
}

void doXiubu(DataArmy& army, DataSheshi& sheshi) {
    LogicHelper::setArmyActed(army, true);
    ports::effects().playShezhi(army, sheshi.xy, army.devspeed);
    // The army's speed is the durability gained: 200 at a speed of 50 becomes 250. A site that is
    // full after its first turn is completed at once.
    sheshi.setHp(sheshi.hp + army.devspeed);
    if (sheshi.isMaxHp()) LogicHelper::setSheshiComp(sheshi);
}

}  // namespace BattleHelper
