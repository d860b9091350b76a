/*
 * Adds and removes facilities so that the map port, `MapData` and `Datacenter` change together.
 * Replacing, demolishing and clearing out bandits all go through `removeSheshi`, which cuts the
 * ties from tasks and armies before the record is deleted. Demolition starts its explosions as
 * separate tasks and goes on, while the removal of bandits pauses at each camp and band.
 */
#include "rules/effects/facilities.h"

#include "base/dbg.h"
#include "base/tasks.h"
#include "ports/effects.h"
#include "ports/map.h"
#include "rules/effects/army_death.h"
#include "rules/effects/notices.h"
#include "rules/field/facilities.h"
#include "setup/lifecycle/facilities.h"
#include "state/map/facility_marks.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "turn/tasks/binding.h"

namespace LogicHelper {
namespace {

constexpr float kCameraSpeed = 100;
constexpr float kPauseAtCamp = 1;
constexpr float kPauseAtBand = 0.5f;

void forgetAsTarget(const DataSheshi& sheshi) {
    using enum CONST::ARMYDELEGATE;
    // The order is checked before the id, so an army under another kind of order keeps its target
    // even if the number happens to be the same.
    for (DataArmy* army : Datacenter::getArmys()) {
        const bool aimsAtFacility = army->delegateType == BUILD || army->delegateType == ATTACK_SHESHI;
        if (!aimsAtFacility || army->targetid != sheshi.id) continue;
        army->targetid = CONST::SHESHI::ID_INVALID;
        Dbg::AIArmyDelegatelog("On {0} remove, {1} set targetid=0", sheshi.DebugName(), army->DebugName());
    }
}

void lookAt(GridXY xy, float seconds) {
    ports::map().CamMoveTo(xy, true, kCameraSpeed);
    tasks::delay(seconds);
}

}  // namespace

DataSheshi& addSheshi(int groupid, GridXY xy, int type) {
    DataSheshi& sheshi = Datacenter::newSheshi(groupid, xy, type);
    sheshi.angle = RandomDir();
    ports::map().sheshiAdded(sheshi);
    MapData::addSheshi(sheshi);
    markDirty(sheshi.group);
    return sheshi;
}

// The owner and position are read from `old` after its removal, so deleting a facility must leave
// its record readable.
DataSheshi& updateSheshi(DataSheshi& old, int newtype) {
    removeSheshi(old);
    DataSheshi& sheshi = addSheshi(old.groupid, old.xy, newtype);
    setSheshiComp(sheshi);
    return sheshi;
}

void removeSheshi(DataSheshi& sheshi) {
    // A second removal of the same facility does nothing, so callers need not check first.
    if (sheshi.removed()) return;
    markDirty(sheshi.group);
    if (sheshi.assoTask) TaskHelper::dismissTask(*sheshi.assoTask);
    sheshi.assoTask = nullptr;
    forgetAsTarget(sheshi);

    ports::map().sheshiRemoved(sheshi);
    MapData::removeSheshi(sheshi);
    Datacenter::deleteSheshi(sheshi);
}

void demolishWorks(const std::vector<DataSheshi*>& facilities) {
    for (DataSheshi* facility : facilities) {
        const CONST::SHESHICLASS kind = facility->sheshiinfo->classs;
        if (kind != CONST::SHESHICLASS::JUNSHISHESHI && kind != CONST::SHESHICLASS::DEV) continue;
        // The position is copied into the task, because the facility is removed on the next line
        // while the explosion may still be playing.
        tasks::start([xy = facility->xy] { ports::effects().playExplosion(xy, 1); });
        removeSheshi(*facility);
    }
}

void RemoveRobberAtCity(const DataCity& city, const DataGroup& bandits) {
    const auto isTheirCamp = [&](const DataSheshi& sheshi) {
        return sheshi.type == CONST::SHESHITYPE::GENJUDI_ZEI && sheshi.group == &bandits &&
               sheshi.area == &city;
    };
    for (DataSheshi* camp : Datacenter::getSheshis(isTheirCamp)) {
        lookAt(camp->xy, kPauseAtCamp);
        ports::effects().playAddQili(camp->xy);
        removeSheshi(*camp);
    }

    const auto isTheirBand = [&](const DataArmy& army) {
        // A band is matched by the ground it stands on, not by its base: one that has wandered
        // into another city's area stays.
        return army.group == &bandits && army.tile()->city == &city;
    };
    for (DataArmy* band : Datacenter::getArmys(isTheirBand)) {
        lookAt(band->cxy, kPauseAtBand);
        removeArmy(*band);
    }
}

}  // namespace LogicHelper
