/*
 * Carries out orders that officers perform in a city or other building. Patrol, drill and
 * conscription share one path: the price is booked and the officers are marked as having acted,
 * then the gain is worked out and stored, then it is reported, shown on the map and rewarded with
 * experience. Trade takes a shorter path, because its caller hands in the finished stores.
 */
#include "rules/effects/city_orders.h"

#include <algorithm>

#include "base/translate.h"
#include "ports/effects.h"
#include "ports/map.h"
#include "rules/effects/growth.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/formulas/city_yields.h"
#include "rules/formulas/command_points.h"
#include "state/records/building.h"
#include "state/records/cfg/costs.h"
#include "state/records/cfg/experience.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"

namespace LogicHelper {

using CONST::FLYNUMBERTYPE;

namespace {

// The `zhian` lost per conscription, whatever the number of recruits; a city with less loses what
// it has.
constexpr int kConscriptionUnrest = 7;

// Gold is taken from the building and mp from its legion, but sp is added to the force.
void settle(DataBuilding& building, const HeroList& heroes, int gold, int mp, int sp) {
    setHeroActed(heroes, true);
    building.setGold(building.gold - gold);
    building.subgroup->setMp(building.subgroup->mp - mp);
    building.group->setSp(building.group->sp + sp);
    updateGroupBoard(*building.group);
}

void report(const DataBuilding& building, std::string_view key, const auto&... args) {
    if (isPlayerLegion1(building.subgroup))
        MsgListAdd(building.subgroup, Translate::StrFormat(key, building.NameUI(), args...));
}

void showChange(const DataBuilding& building, int amount, FLYNUMBERTYPE type, bool wait) {
    ports::effects().playFlyNumber(building.sheshi->xy, amount, type, wait);
}

void addMerit(const HeroList& heroes, int merit) {
    for (DataHero* hero : heroes) AddExp(*hero, merit);
}

}  // namespace

void doXuncha(DataCity& city, const HeroList& heroes) {
    settle(city, heroes, Cfg::GOLD::XUNCHA, Cfg::MP::XUNCHA, Cfg::SP::ADD_XUNCHA);
    const int gain = DataHelper::calcXuncha(city, heroes);
    city.setZhian(city.zhian + gain);
    city.rxuncha = true;

    report(city, "MSGLIST.XUNCHA", city.zhian, gain);
    showChange(city, gain, FLYNUMBERTYPE::ZHIAN, false);
    addMerit(heroes, Cfg::Exp::XUNCHA);
}

void doXunlian(DataBuilding& building, const HeroList& heroes) {
    settle(building, heroes, 0, DataHelper::calcJunshiMp(building, Cfg::MP::XUNLIAN), Cfg::SP::ADD_XUNLIAN);
    const int gain = DataHelper::calcTraining(building, heroes);
    building.setQili(building.qili + gain);
    building.rxunlian = true;

    report(building, "MSGLIST.XUNLIAN", building.qili, gain);
    showChange(building, gain, FLYNUMBERTYPE::QILI, false);
    addMerit(heroes, Cfg::Exp::XUNLIAN);
}

void doZhengbing(DataCity& city, int soldier, const HeroList& heroes) {
    settle(city, heroes, Cfg::GOLD::ZHENGBING, Cfg::MP::ZHENGBING, Cfg::SP::ADD_ZHENBING);
    city.setSoldier(city.soldier + soldier);
    city.setBingyi(city.bingyi - soldier);

    // Raw recruits dilute the garrison's morale.
    const int unrest = std::min(city.zhian, kConscriptionUnrest);
    // Counts the recruits as men without morale. The garrison already includes them here: 3000 men
    // at qili 80 joined by 1000 lose 80 * 1000 / 4000 = 20. The inner minimum keeps the loss
    // within qili if fewer men were stored than recruited, and the test for an empty garrison
    // avoids a division by zero.
    const int dilution = city.soldier > 0 ? city.qili * std::min(soldier, city.soldier) / city.soldier : 0;
    city.setZhian(city.zhian - unrest);
    city.setQili(city.qili - dilution);
    ports::map().updateBuildingHud(city);
    DataSheshi* barracks =
        city.getSpecSheshi(CONST::SHESHITYPE::BINGSHEL1, QUERY_NEIZHENG_SHESHI_STATE::FREE);
    // Without a free barracks the conscription still stands.
    if (barracks) barracks->used = true;
    markDirty(city.group);

    report(city, "MSGLIST.ZHENGBING", soldier);
    showChange(city, soldier, FLYNUMBERTYPE::SOLDIER, true);
    if (unrest > 0) showChange(city, -unrest, FLYNUMBERTYPE::ZHIAN, true);
    if (dilution > 0) showChange(city, -dilution, FLYNUMBERTYPE::QILI, true);
    addMerit(heroes, Cfg::Exp::ZHENGBING);
}

bool hasShangren(const DataCity& city) {
    // Bit 0 stands for month 1, so a mask of 5 means merchants in months 1 and 3.
    return (city.shangrenmask & 1 << (Datacenter::curGame->setting.month - 1)) != 0;
}

void doShangren(DataCity& city, int gold, int food, DataHero& hero) {
    city.setGold(gold);
    city.setFood(food);
    hero.acted = true;
    city.rshangren = true;
    // Booked here and not through settle, since trade earns no sp and its gold is already in the
    // new stores.
    city.subgroup->setMp(city.subgroup->mp - Cfg::MP::SHANGREN);
    AddExp(hero, Cfg::Exp::SHANGREN);
    markDirty(city.group);
}

}  // namespace LogicHelper
