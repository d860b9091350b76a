/*
 * Rebuilds the risk figures of the area in which an army's order is to be carried out. The order's
 * target gives the area, its tiles are set to zero, and then enemy armies found there add to the
 * tiles around them while friendly and allied ones subtract. The figures are kept on the map
 * tiles, where scoreCandidate and checkBlocks read them later.
 */
#include "ai/search/risk.h"

#include "ai/config.h"
#include "rules/effects/sides.h"
#include "rules/formulas/map_objects.h"
#include "state/map/map_data.h"
#include "state/map/overlays.h"
#include "state/map/ranges.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace AIHelper {
namespace {

using CONST::ARMYDELEGATE;

const DataCity* targetArea(const DataArmy& army) {
    switch (army.delegateType) {
        case ARMYDELEGATE::ATTACK_SHESHI:
        case ARMYDELEGATE::ATTACK_AREA:
        case ARMYDELEGATE::DEFEND_AREA: {
            const DataSheshi* target = Datacenter::getSheshi(army.targetid);
            return target ? target->area : nullptr;
        }
        case ARMYDELEGATE::ATTACK_ARMY: {
            const DataArmy* target = Datacenter::getArmy(army.targetid);
            return target ? target->tile()->city : nullptr;
        }
        default: return nullptr;
    }
}

void spreadRisk(const DataArmy& source, int sign) {
    const int reach = AI::cfg().army_risk_max_effect_range;
    // Every radius below the reach adds the same whole-number share: with a reach of 4, 1000
    // soldiers add 250 at radius 1, 2 and 3.
    for (int radius = 1; radius < reach; ++radius)
        MapData::addTileRisk(MapData::getRange(source.cxy, radius, false), sign * (source.soldier / reach));
}

}  // namespace

void updateTargetAreaRisk(const DataArmy& army) {
    const DataCity* area = targetArea(army);
    if (!area) return;
    const std::vector<GridXY>& tiles = MapData::getCityXyList(area->id);
    // spreadRisk adds to what is there, so without this a second call would count the same armies
    // twice.
    MapData::setTileRisk(tiles, 0);
    for (const DataArmy* enemy : LogicHelper::getArmyInArea(tiles, *army.group, GET_OBJ_OPTION::ENEMY))
        spreadRisk(*enemy, 1);
    for (const DataArmy* other :
         LogicHelper::getArmyInArea(tiles, *army.group, GET_OBJ_OPTION::MYSIDE | GET_OBJ_OPTION::ALLIES)) {
        if (other != &army) spreadRisk(*other, -1);
    }
}

}  // namespace AIHelper
