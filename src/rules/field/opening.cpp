/*
 * Rebuilds the map from the records in a fixed order: fog, facilities, saved fires, armies.
 */
#include "rules/field/opening.h"

#include "ports/map.h"
#include "rules/field/armies.h"
#include "rules/field/fires.h"
#include "rules/field/fog.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"

namespace LogicHelper {
namespace {

void relightSavedFires() {
    for (std::size_t i = 0; i < MapData::grid.tiles.size(); ++i) {
        const GridXY xy = MapData::positionOf(i);
        const int turns = Datacenter::curGame->map.getFire(xy.x, xy.y);
        // This adds to the tile's own count, which must still be zero here, or the saved turns
        // would come on top.
        if (turns > 0) addFire(xy, turns);
    }
}

}  // namespace

void retrieveAll() {
    resetGlobalFog(true);
    for (const DataSheshi* sheshi : Datacenter::getSheshis()) ports::map().sheshiAdded(*sheshi);
    relightSavedFires();
    for (DataArmy* army : Datacenter::getArmys()) {
        if (army->removed()) continue;  // the script hears of each army, and may disband another
        addArmy(*army);
        // The position stays the same; the call marks the tile, and does nothing if the script has
        // just removed the army.
        setArmyPos(*army, army->cxy);
    }
}

}  // namespace LogicHelper
