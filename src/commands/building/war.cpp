#include "commands/building/war.h"

#include "base/scoped.h"
#include "commands/army/order.h"
#include "ports/command_dialogs.h"
#include "ports/script.h"
#include "ports/sound.h"
#include "rules/effects/army_death.h"
#include "rules/effects/city_orders.h"
#include "rules/effects/garrison.h"
#include "rules/effects/hero_moves.h"
#include "rules/field/armies.h"
#include "rules/field/fog.h"
#include "rules/formulas/army_attributes.h"
#include "rules/formulas/command_points.h"
#include "setup/lifecycle/armies.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"

using CONST::ARMYTYPE;

namespace BuildingCmd {

void equip(DataArmy& army, const ArmyChoice& choice) {
    army.setHerolist(choice.herolist);
    army.wp_l = choice.wp_l;
    army.wp_w = choice.wp_w;
    army.setSoldier(choice.soldier);
    army.setGold(choice.gold);
    army.setFood(choice.food);
    if (army.type == ARMYTYPE::TRANS) army.trans = TransResource{choice.cargo};
    DataHelper::calcArmyAttr(army);
}

namespace {

// Null when the player backs out. The record exists from the start, as the scenario's script may have a say
// in the strength that the dialog shows.
DataArmy* muster(DataBuilding& building, ARMYTYPE type) {
    DataArmy& army = Datacenter::newDataArmy(building, {});
    army.type = type;
    std::optional<ArmyChoice> choice;
    const Finally discardDraft([&] {
        if (!choice) Datacenter::removeDataArmy(army);
    });

    if (type == ARMYTYPE::TRANS) DataHelper::calcArmyAttr(army);
    choice =
        type == ARMYTYPE::TRANS ? ports::commandDialogs().trans(army) : ports::commandDialogs().war(army);
    if (!choice) return nullptr;
    equip(army, *choice);
    return &army;
}

// The building hands over its supplies last: until then the script sees the new army beside a garrison
// that still holds everything.
void putOnMap(DataArmy& army, DataBuilding& building) {
    LogicHelper::addArmy(army);  // the script hears of it, and may do anything
    if (army.removed()) return;
    LogicHelper::setHeroActed(army.herolist, true);
    LogicHelper::setArmyPos(army, building.sheshi->xy);
    ports::script().UpdateArmyInfo(army);
    LogicHelper::buildingRes2Army(building, army);
}

// Unlike an army that comes home, this one was never away: the garrison's morale and governor stay the same.
void standDown(DataArmy& army, DataBuilding& building, DataHero* governor) {
    const int morale = building.qili;
    LogicHelper::setHeroActed(army.herolist, false);
    LogicHelper::armyRes2Building(building, army, false);
    LogicHelper::removeArmy(army);
    building.setQili(morale);
    if (governor && building.herolist.contains(governor->id)) building.setTaishou(governor);
    else LogicHelper::appointGovernor(building);
}

bool sendOut(DataBuilding& building, ARMYTYPE type, int points) {
    DataHero* governor = building.taishou;
    DataSubGroup& legion = *building.subgroup;
    DataArmy* army = muster(building, type);
    if (!army) return false;

    putOnMap(*army, building);
    if (!army->removed() && !ArmyCmd::onArmyClick(*army, true)) {
        standDown(*army, building, governor);
        return false;
    }
    if (!army->removed()) LogicHelper::refreshFogByArmy(*army);
    legion.setMp(legion.mp - DataHelper::calcJunshiMp(building, points));
    return true;
}

}  // namespace

bool cmdXunlian(DataBuilding& building) {
    const auto instructors = ports::commandDialogs().xunlian(building);
    if (!instructors) return false;
    LogicHelper::doXunlian(building, *instructors);
    ports::sound().PlayEF(EFFECT::SUCESS);
    return true;
}

bool cmdZhanzheng(DataBuilding& building) { return sendOut(building, ARMYTYPE::BATTLE, Cfg::MP::CHUZHEN); }

bool cmdYunshu(DataBuilding& building) { return sendOut(building, ARMYTYPE::TRANS, Cfg::MP::YUNSONG); }

}  // namespace BuildingCmd
