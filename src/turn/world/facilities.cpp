/*
 * Gives each facility its share of the turn in two separate passes. The first lets finished, owned
 * facilities of the fixed and military classes act, choosing by type between shooting and music,
 * and then waits for the numbers. The second works out repairs by class, from the governor in
 * charge, and never raises durability above its maximum.
 */
#include "turn/world/facilities.h"

#include "base/numeric.h"
#include "base/tasks.h"
#include "combat/facilities/facility_fire.h"
#include "ports/effects.h"
#include "ports/map.h"
#include "rules/effects/sides.h"
#include "rules/formulas/construction.h"
#include "rules/formulas/map_objects.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "turn/world/flying_numbers.h"

namespace TurnLoop {
namespace {

using CONST::SHESHICLASS;

constexpr float kMusicSeconds = 3.0f;
constexpr int kAbilityPerRepairPoint = 4;

// The effects are started as tasks of their own, with copied positions, and the delay then holds
// up the turn while they play.
void showMusic(const DataSheshi& stage, const std::vector<DataArmy*>& audience) {
    tasks::start([xy = stage.xy] { ports::effects().playJunyuetai(xy); });
    for (const DataArmy* army : audience)
        tasks::start([xy = army->cxy] { ports::effects().playAddQili(xy); });
    tasks::delay(kMusicSeconds);
}

void cheer(DataArmy& army, int morale) {
    if (army.hasSkill(CONST::SKILLID::SIXIANG)) morale *= Cfg::SKILL_EFFECT::SIXIANG_QILI_ADD_MULT;
    // The skill multiplies before the cap is applied: with 10 to give and only 6 missing, the army
    // gains 6.
    const int gain = std::min(morale, army.MaxQili() - army.qili);
    queueNumber(army.cxy, gain, CONST::FLYNUMBERTYPE::QILI);
    army.setQili(army.qili + gain);
}

void playMusic(const DataSheshi& stage) {
    // The loop below uses object.army() without a check, so this query has to ask for armies
    // alone.
    constexpr int kFriends = GET_OBJ_OPTION::MYSIDE | GET_OBJ_OPTION::ALLIES | GET_OBJ_OPTION::ARMY;
    const std::vector<MapObject> friends = DataHelper::getObjInXyList(stage.range2, stage.groupid, kFriends);
    if (friends.empty()) return;

    std::vector<DataArmy*> audience;
    for (const MapObject object : friends) {
        DataArmy* army = object.army();
        // Armies with full morale are left out, so cheer always has something to fill up.
        if (army->state == CONST::ARMYSTATE::NORMAL && army->qili < army->MaxQili()) audience.push_back(army);
    }
    // Visibility decides about the show alone. The morale is given either way.
    if (ports::map().isVisible(stage.xy)) showMusic(stage, audience);
    for (DataArmy* army : audience) cheer(*army, stage.sheshiinfo->add);
}

void act(DataSheshi& facility) {
    using namespace CONST::SHESHITYPE;
    switch (facility.type) {
        case CITY:
        case STATION:
        case HARBOR:
        case JIANLOU:
        case LIANNULOU:
        case GENJUDI_ZEI: return BattleHelper::doSheshiAttackXun(facility);
        case TOUSHITAI: return BattleHelper::doSheshiToushiAttackXun(facility);
        case JUNYUETAI: return playMusic(facility);
        default: return;
    }
}

// A coarse choice by class. Types of these classes that have no case in act simply do nothing.
bool isArmed(const DataSheshi& facility) {
    const SHESHICLASS kind = facility.sheshiinfo->classs;
    return kind == SHESHICLASS::FIXED || kind == SHESHICLASS::JUNSHISHESHI;
}

// Walls recover only under a governor, while they are not burning and no enemy is in range.
int wallRepairs(const DataSheshi& walls) {
    const DataBuilding* building = walls.building;
    if (!building || !building->taishou || walls.isFired() || LogicHelper::isEnemyInL2Range(*building))
        return 0;
    return DataHelper::calcBuildingHpRecovery(*building);
}

// The governor of the city on whose land the facility stands does the work. Fire in the city stops
// it as well as fire in the facility, and unfinished facilities get nothing. Abilities of 80 and
// 60 repair 35 points.
int domesticRepairs(const DataSheshi& facility) {
    const DataCity* city = facility.tile()->city;
    if (!city || !city->taishou || city->sheshi->isFired() || facility.isFired() || !facility.comp) return 0;
    return (city->taishou->Zheng() + city->taishou->Zhi()) / kAbilityPerRepairPoint;
}

int repairsOf(const DataSheshi& facility) {
    switch (facility.sheshiinfo->classs) {
        case SHESHICLASS::FIXED: return wallRepairs(facility);
        case SHESHICLASS::DEV: return domesticRepairs(facility);
        default: return 0;
    }
}

}  // namespace

void updateSheshiEffect() {
    for (DataSheshi* facility : Datacenter::getSheshis(isArmed)) {
        // Checked when its turn comes, since the list was drawn up before the first facility
        // acted.
        if (!facility->removed() && facility->comp && facility->group) act(*facility);
    }
    waitForNumbers();
}

void sheshiHpRecovery() {
    for (DataSheshi* facility : Datacenter::getSheshis()) {
        const int damage = facility->MaxHp() - facility->hp;
        // Only the missing part is restored: at 480 of 500, repairs of 35 add 20.
        const int repaired = damage > 0 ? std::min(damage, repairsOf(*facility)) : 0;
        if (repaired < 1) continue;
        facility->setHp(facility->hp + repaired);
        // Unlike playNumber this passes false, and no wait follows the loop.
        ports::effects().playFlyNumber(facility->xy, repaired, CONST::FLYNUMBERTYPE::NAIJIU, false);
    }
}

}  // namespace TurnLoop
