// The fall of a facility. How a building then changes hands is in occupation.cpp.
#include "base/log.h"
#include "base/tasks.h"
#include "ports/effects.h"
#include "ports/hud.h"
#include "ports/map.h"
#include "ports/script.h"
#include "rules/effects/captives.h"
#include "rules/effects/facilities.h"
#include "rules/effects/notices.h"
#include "rules/effects/occupation.h"
#include "rules/effects/relations.h"
#include "rules/effects/sides.h"
#include "rules/effects/succession.h"
#include "rules/formulas/map_objects.h"
#include "rules/formulas/totals.h"
#include "setup/history.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "turn/controls.h"
#include "turn/events/triggers.h"

namespace LogicHelper {
namespace {

constexpr float kCameraSpeed = 100;
constexpr int kFireworks = 4;
constexpr float kBannerSeconds = 2;

// A fall without an attacker gives the invalid id, which is then passed on to `RelationChange` as
// the force.
int forceIdOf(const DataArmy* army) { return army ? army->groupid : CONST::GROUP::ID_INVALID; }

void destroyFacility(DataSheshi& sheshi, const DataArmy* army) {
    ports::effects().playExplosion(sheshi.xy, 1);
    // The script is told while the facility is still in place; the removal follows.
    ports::script().Handle_OnFacilityDead(sheshi.id, CONST::ARMY::ID_INVALID);
    removeSheshi(sheshi);
    // A fallen bandit camp takes the same bandits' other camps and bands in the area with it.
    // Type, area and force are read after the removal, so the record must outlive it.
    if (sheshi.type == CONST::SHESHITYPE::GENJUDI_ZEI && sheshi.area && sheshi.group)
        RemoveRobberAtCity(*sheshi.area, *sheshi.group);
    RelationChange(forceIdOf(army), sheshi.groupid, -Cfg::RELATION::DEC_BY_OCCUPT_SHESHI);
}

// Runs whether or not there is an attacker, so a building that falls without one keeps its owner
// but loses its soldiers, its support weapons and its list of reinforcements.
void wipeOutGarrison(DataBuilding& building) {
    building.setSoldier(0);
    for (const CONST::WEAPON weapon : DataHelper::supportWeapon) building.setStock(weapon, 0);
    building.yuanjunlist.clear();
}

void rewardConqueror(DataGroup& force, const DataBuilding& building) {
    // The city's reward is the default; a station or a harbour replaces it.
    int points = Cfg::SP::ADD_OCCUPY_CITY;
    if (building.sheshiType() == CONST::SHESHITYPE::STATION) points = Cfg::SP::ADD_OCCUPY_STATION;
    if (building.sheshiType() == CONST::SHESHITYPE::HARBOR) points = Cfg::SP::ADD_OCCUPY_HARBOUR;
    force.setSp(force.sp + points);
    updateGroupBoard(force);
}

void showBanner(const DataSheshi& sheshi, bool lost, bool taken) {
    // Both the command state and the camera are noted before anything moves. Commands go back to
    // what they were, not simply on, so a fall during another force's turn does not hand the
    // player control.
    const bool commandsEnabled = TurnLoop::cmdEnable();
    const ports::CameraSpot before = ports::map().cameraSpot();
    ports::map().CamMoveTo(sheshi.xy, true, kCameraSpeed);

    ports::hud().showOccupation(sheshi.Name(), lost);
    // The banner stays up for as long as the fireworks last, or for the fixed delay when the
    // building was only lost.
    if (taken) ports::effects().playFirework(sheshi.xy, kFireworks);
    else tasks::delay(kBannerSeconds);
    ports::hud().closeOccupation();

    TurnLoop::setCmdEnable(commandsEnabled);
    ports::map().CamReturnTo(before, true, kCameraSpeed);
}

// Must run before `storm`, while the building's legion is still the loser's. Falls that involve
// the player's first legion on neither side pass without banner or record. If it is on both sides,
// the record counts as a loss.
void presentToPlayer(const DataBuilding& building, const DataArmy* army) {
    const bool lost = isPlayerLegion1(building.subgroup);
    const bool taken = army && isPlayerLegion1(army->subgroup);
    if (!lost && !taken) return;
    showBanner(*building.sheshi, lost, taken);

    std::vector<LooseValue> names{building.Name()};
    if (army) names.emplace_back(army->group->groupName);
    Datacenter::AddHistoryRecord(lost ? HistoryRecordType::LOST_BUILDING : HistoryRecordType::GET_BUILDING,
                                 names);
}

void storm(DataBuilding& building, DataArmy& army) {
    // The loser is noted before the occupation changes the owner, but his cities are counted after
    // it. A force that had one city and has just lost it therefore passes true, as does a building
    // that had no owner.
    const DataGroup* loser = building.group;
    const HeroList captives = armyOccupyBuilding(building, army);
    applyZhanfu(building, captives, !loser || loser->getCitys().empty());
    DataHelper::updateMetadata();
}

// Everything that the later steps need to know about the old state is noted before `storm`: the
// owner's id, the legion, the ruler and the attacking officers. The officers are copied, since the
// army may not keep its list once it has moved in. Without an army the building is emptied and its
// captives are freed, but no one occupies it.
void takeBuilding(DataBuilding& building, DataArmy* army) {
    const int owner = building.groupid;
    const DataCity* city = building.asCity();
    wipeOutGarrison(building);
    if (army) rewardConqueror(*army->group, building);
    presentToPlayer(building, army);

    DataSubGroup* oldLegion = building.subgroup;
    const DataHero* oldRuler = building.group ? building.group->master : nullptr;
    const HeroList conquerors = army ? army->herolist : HeroList{};
    freeFulu(building.fululist);
    // Comes before `storm`, because the facilities are picked by the city's own side, and that
    // side changes with the owner.
    if (city) demolishWorks(getSheshiInArea(*city, GET_OBJ_OPTION::MYSIDE));
    if (army) storm(building, *army);
    onDead(oldLegion, oldRuler);

    RelationChange(forceIdOf(army), owner, -Cfg::RELATION::DEC_BY_OCCUPT_BUILDING);
    if (army) EventHelper::trigger(TRIGGER_TYPE::SHESHI_DEAD, {building.sheshi, conquerors, owner});
    ports::script().Handle_OnFacilityDead(building.sheshi->id, army ? army->id : CONST::ARMY::ID_INVALID);
    // Bandits who take a city have no more use for camps and bands around it, so those are cleared
    // away once the city is theirs.
    if (city && army && army->isRobber()) RemoveRobberAtCity(*city, *army->group);
}

}  // namespace

void doSheshiDead(DataSheshi& sheshi, DataArmy* army) {
    // A facility that has already fallen is skipped, so two blows in a row do not bring the
    // penalties and rewards twice.
    if (sheshi.removed()) return;
    Log::info("{0} dead: source:{1}", sheshi.DebugName(), army ? army->DebugName() : "null");
    if (!sheshi.building) return destroyFacility(sheshi, army);

    // The attacker can fall to the same blow; then nobody is left to take the building.
    takeBuilding(*sheshi.building, army && !army->removed() ? army : nullptr);
}

}  // namespace LogicHelper
