/*
 * Moves soldiers, stores, weapons and officers between a building and an army. `buildingRes2Army`
 * charges the building when an army sets out, and `armyRes2Building` is the way back. Entering is
 * layered on that: `armyEnterBuildingAtom` hands everything over and removes the army, and
 * `armyJoinBuilding` adds the message, the label and the legions. `weaponsOf` serves both
 * directions, so both count equipment by the same rule.
 */
#include "rules/effects/garrison.h"

#include <algorithm>

#include "base/log.h"
#include "base/platform.h"
#include "base/tasks.h"
#include "ports/map.h"
#include "rules/effects/army_death.h"
#include "rules/effects/captives.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/legions.h"
#include "rules/effects/notices.h"
#include "rules/formulas/weapon_classes.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/hero_place.h"
#include "state/text/descriptions.h"

using CONST::WEAPON;

namespace LogicHelper {
namespace {

constexpr int kEditorDiscount = 4;  // a developer's opponents pay a quarter for their armies

// What a fighting army holds of a building's arsenal.
WeaponStock equipmentOf(const DataArmy& army, int soldiers) {
    // Weapons of the foot class are counted one per soldier, the land and water machines one per
    // army. An army of 3000 holds 3000 of the first, but a single machine.
    WeaponStock equipment;
    if (DataHelper::isFootBigWp(army.wp_l)) equipment.set(army.wp_l, soldiers);
    if (DataHelper::isLandBigWp(army.wp_l)) equipment.set(army.wp_l, 1);
    if (DataHelper::isWaterBigWp(army.wp_w)) equipment.set(army.wp_w, 1);
    return equipment;
}

WeaponStock weaponsOf(const DataArmy& army, int soldiers) {
    // A transport hands over its cargo instead of equipment, and without cargo nothing.
    if (army.type != CONST::ARMYTYPE::TRANS) return equipmentOf(army, soldiers);
    return army.trans ? army.trans->weapons : WeaponStock{};
}

void issue(DataBuilding& building, WEAPON weapon, int count) {
    int& stock = building.weapons[weapon];
    if (stock < count) {
        Log::warning(DataHelper::isBigWp(weapon) ? "{0} {1} of weapon:{2}  is less then {3}"
                                                 : "{0} {1} of weapon:{2}  is less then army.soldier:{3}",
                     building.DebugName(), stock, weapon, count);
    }
    // A shortage is logged but does not stop the army: with 500 in stock and 800 asked for, the
    // building is left with 0.
    stock = std::max(stock - count, 0);
}

int mergedMorale(const DataBuilding& building, const DataArmy& army) {
    const int soldiers = building.soldier + army.soldier;
    // Guards the divisions below when both sides are empty.
    if (soldiers == 0) return 0;
    // The mean weighted by soldiers, with each part rounded down. 1000 men at 50 joined by 2000 at
    // 80 give 16 + 53 = 69, not the exact 70.
    return building.soldier * building.qili / soldiers + army.soldier * army.qili / soldiers;
}

}  // namespace

void buildingRes2Army(DataBuilding& building, DataArmy& army) {
    const int discount = Platform::inEditor() && !isPlayerLegion1(army.subgroup) ? kEditorDiscount : 1;
    // The army keeps its full strength; only the charge shrinks. At a quarter, 5000 soldiers cost
    // the building 1250, and weapons counted per soldier follow that number. Single machines and a
    // transport's cargo are charged in full.
    const int soldiers = army.soldier / discount;
    building.setSoldier(building.soldier - soldiers);
    building.setGold(building.gold - army.gold / discount);
    building.setFood(building.food - army.food / discount);
    for (const auto& [weapon, count] : weaponsOf(army, soldiers)) issue(building, weapon, count);

    // The officers are moved before the governor is chosen, so that the choice already sees who
    // has left.
    for (DataHero* hero : army.herolist) Datacenter::setHeroCurInArmy(*hero, army);
    appointGovernor(building);
    markDirty(building.group);
}

bool canEnterBuilding(const DataArmy& army, const DataBuilding& building) {
    if (army.isRobber()) return false;
    const DataSheshi& walls = *building.sheshi;
    const auto isWithinWalls = [&](GridXY xy) { return MapData::getTile(xy)->sheshiid == walls.id; };

    if (isWithinWalls(army.cxy)) return true;
    // A city covers several tiles, so every neighbour of the army is tested for its walls; for
    // other buildings the distance to their own position is enough.
    if (!building.asCity()) return MapData::isHexNeighor(walls.xy, army.cxy);
    return std::ranges::any_of(MapData::getHexNeighbor(army.cxy), isWithinWalls);
}

void armyJoinBuilding(DataBuilding& building, DataArmy& army, bool officersJoin) {
    if (army.removed()) return;
    // Written first, while the army still exists.
    MsgListAdd(army.subgroup, Translate::StrFormat("MSGLIST.ARMY_INTO", army.NameUI(), building.NameUI()));
    armyEnterBuildingAtom(building, army, officersJoin);
    ports::map().updateBuildingHud(building);
    if (!army.subgroup->leader) refreshGroupSubgroups(*army.group);  // he has moved into another legion
    tasks::breathe();
}

void armyEnterBuildingAtom(DataBuilding& building, DataArmy& army, bool officersJoin) {
    if (army.removed()) return;
    armyRes2Building(building, army, officersJoin);
    removeArmy(army);
}

void armyRes2Building(DataBuilding& building, DataArmy& army, bool officersJoin) {
    building.setGold(building.gold + army.gold);
    building.setFood(building.food + army.food);
    // Must come before the soldiers are added. Afterwards the army's men would be counted in the
    // building as well and weigh twice.
    building.setQili(mergedMorale(building, army));
    building.setSoldier(building.soldier + army.soldier);
    for (const auto& [weapon, count] : weaponsOf(army, army.soldier)) building.weapons[weapon] += count;
    // Loops over a copy, because each captive who moves is erased from the army's own list. The
    // same holds for the officers below.
    for (DataHero* captive : HeroList(army.fululist)) fulu2Building(*captive, building);
    markDirty(building.group);
    if (!officersJoin) return;

    for (DataHero* hero : HeroList(army.herolist)) {
        // An officer gives up the lead of a legion only if the building belongs to another one. He
        // keeps his state, so a ruler enters as ruler.
        heroLeave(*hero, false, hero->subgroup != building.subgroup);
        heroJoin(*hero, building, hero->state);
    }
}

// Changes where they belong, not where they are: the army stays in the field, and its lists of
// officers and captives are kept.
void resetArmyBase(DataArmy& army, DataBuilding& building) {
    for (DataHero* hero : army.herolist) heroResetSheshi(*hero, *building.sheshi);
    for (DataHero* captive : army.fululist) heroResetSheshi(*captive, *building.sheshi);
    army.setSheshi(building.sheshi);
    army.setSubGroup(building.subgroup);
    markDirty(army.group);
}

void emptyBuilding(DataBuilding& building) {
    // Marked while the building still has an owner to mark.
    markDirty(building.group);
    const HeroList officers = building.getWorkHero();
    Log::warning("empty building:{0} herilist={1}", building.DebugName(), ui_helper::herolist2str(officers));
    for (DataHero* hero : officers) {
        Log::warning("empty building hero:{0}", hero->DebugName());
        heroGoWild(*hero);
    }
    freeFulu(building.fululist);
    // Comes last: each officer who leaves can still cause a new governor to be appointed, and
    // those sent into the wild are enrolled here.
    building.reset();
}

}  // namespace LogicHelper
