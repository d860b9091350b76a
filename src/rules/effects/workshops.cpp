/*
 * Turns a city's gold and its legion's points into weapons, and adds techniques to a force. An
 * order is paid for, and its heroes marked as having acted, before the class of the weapon decides
 * whether a task takes over or a batch is made on the spot. `canShengchan` and `techCanSelect`
 * only answer questions; the operations do not ask them again, so callers must do so first.
 */
#include "rules/effects/workshops.h"

#include "base/log.h"
#include "base/numeric.h"
#include "base/tasks.h"
#include "base/translate.h"
#include "ports/effects.h"
#include "ports/sound.h"
#include "rules/effects/growth.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/formulas/army_attributes.h"
#include "rules/formulas/hero_ranking.h"
#include "rules/formulas/production.h"
#include "rules/formulas/weapon_classes.h"
#include "state/records/building.h"
#include "state/records/cfg/costs.h"
#include "state/records/cfg/experience.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/records/sheshi.h"
#include "state/store/rule_lookups.h"
#include "turn/tasks/domestic.h"

namespace LogicHelper {

using CONST::HEROATTR;
using CONST::TECHID;
using CONST::WEAPON;

namespace {

DataSheshi* idleFacility(const DataCity& city, int type) {
    return city.getSpecSheshi(type, QUERY_NEIZHENG_SHESHI_STATE::FREE);
}

bool knows(const DataCity& city, TECHID tech) { return city.group && city.group->hasTech(tech); }

void makeBatch(DataCity& city, const WeaponInfo& weapon, HeroList& heroes) {
    city.group->setSp(city.group->sp + Cfg::SP::ADD_SHENGCHANBINGZHUANG_BINGZHUANG);
    updateGroupBoard(*city.group);

    const int amount = DataHelper::calcBingzhuang(city, weapon.id, heroes);
    doAddBingzhuang(city, weapon.id, amount);
    const int type =
        weapon.id == WEAPON::JUNMA ? CONST::SHESHITYPE::JIUSHEL1 : CONST::SHESHITYPE::DUANYECHANGL1;
    // The batch is made even when no workshop is idle; one that is idle becomes occupied.
    if (DataSheshi* workshop = idleFacility(city, type)) workshop->used = true;

    if (isPlayerLegion1(city.subgroup)) {
        // The message and the flying number give the amount made, even where the stock's limit
        // kept part of it out.
        MsgListAdd(city.subgroup, Translate::StrFormat("MSGLIST.SHENGCHANBINGZHUANG", city.NameUI(),
                                                       weapon.NameUI(), amount));
        ports::sound().PlayEF(EFFECT::SUCESS);
        ports::effects().playFlyNumber(city.sheshi->xy, amount, DataHelper::wp2flytype(weapon.id), true);
    }
    for (DataHero* hero : heroes) AddExp(*hero, Cfg::Exp::SHENGCHANBINGZHUANG_NORMAL);
}

}  // namespace

bool canShengchan(const DataCity& city, WEAPON wp) {
    // These two need neither workshop nor technique, so they pass before anything is looked up.
    if (wp == WEAPON::JIAN || wp == WEAPON::ZOUKE) return true;
    const WeaponInfo* weapon = Datacenter::getWeaponInfo(wp);
    if (!weapon) return false;
    if (weapon->needsheshi != CONST::SHESHITYPE::INVALID && !idleFacility(city, weapon->needsheshi))
        return false;
    return weapon->needtech == TECHID::INVALID || knows(city, weapon->needtech);
}

void doBingzhuang(DataCity& city, WEAPON wp, const HeroList& heroes) {
    const WeaponInfo& weapon = *Datacenter::getWeaponInfo(wp);
    // Sorting a copy leaves the caller's list in its own order.
    HeroList makers = heroes;
    DataHelper::sortHeroList(makers, HEROATTR::ZHI, true);  // the cleverest leads the work
    setHeroActed(makers, true);
    city.setGold(city.gold - DataHelper::calcBingzhuangCost(city, weapon));

    if (DataHelper::isBigWp(wp)) {
        TaskHelper::startBingzhuangWpTask(city, wp, makers);  // which takes the order's points itself
    } else {
        city.subgroup->setMp(city.subgroup->mp - Cfg::MP::SHENGCHANBINGZHUANG);
        if (DataHelper::isFootBigWp(wp)) makeBatch(city, weapon, makers);
        else Log::warning("invalid branch");
    }
    markDirty(city.group);
    tasks::breathe();
}

void doAddBingzhuang(DataBuilding& building, WEAPON wp, int amount) {
    // A negative amount takes weapons away, and the stock stops at either limit: 200 in stock and
    // an amount of -500 leave 0.
    building.setStock(wp,
                      keepWithin(building.stockOf(wp) + amount, 0, DataHelper::calcMaxWeapon(&building, wp)));
    markDirty(building.group);
}

bool techCanSelect(const DataCity& city, TECHID tech) {
    const TechInfo* info = Datacenter::getTechInfo(tech);
    if (!info || !city.group || knows(city, tech)) return false;
    // The city pays the gold and the force the `sp`, but here both are merely compared. Having
    // exactly the cost is enough.
    if (city.gold < info->cost || city.group->sp < info->sp) return false;
    return info->need == TECHID::INVALID || knows(city, info->need);
}

void doAddTech(DataGroup& group, TECHID tech) {
    // Nothing here looks for a duplicate; `techCanSelect` refuses a technique already known. The
    // technique must be in the list before the armies are recomputed, or their values would miss
    // it.
    group.techs.push_back(tech);
    markDirty(&group);
    DataHelper::calcArmyAttrOf(group);  // techniques strengthen and speed armies
}

}  // namespace LogicHelper
