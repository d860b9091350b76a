/*
 * Finds an army's route, walks the part that fits this turn and shows that path on the map during
 * the march. It also moves the camera to what the computer's armies do.
 */
#include "ai/armies/marching.h"

#include <optional>

#include "ai/armies/routes.h"
#include "ports/map.h"
#include "rules/field/armies.h"
#include "state/map/map_data.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/group.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"

namespace AIHelper {
namespace {

constexpr float kCameraSpeed = 100.0f;

}  // namespace

bool doArmyTryToMoving(DataArmy& army, GridXY dest) {
    const std::optional<Route> route = calcArmyPathToPosV2(army, dest);
    if (!route) return false;
    doArmyTryToMovingFollowPath(army, route->thisTurn());
    // Stored only for a player's army; armyDelegateAttack, which follows its own route, sets
    // dele_path itself.
    if (army.subgroup->isPlayerSb1()) army.dele_path = route->later();
    return true;
}

void doArmyTryToMovingFollowPath(DataArmy& army, std::span<const GridXY> path) {
    ports::map().showIndicator(path, INDICATORTYPE::PATH, 0);
    LogicHelper::marchArmy(army, path);
    ports::map().closeIndicator();
}

void watchAI(GridXY xy) {
    ports::MapPort& view = ports::map();
    if (!Datacenter::datasyssetting.watch_enemy_action_enable || view.isSummaryMode() || view.isInCamera(xy))
        return;
    // With the fog setting on, a tile whose fow is above 0 is not shown, so the camera gives away
    // nothing hidden.
    const bool fogged = Datacenter::curGame->setting.mapfog && MapData::getTile(xy)->fow > 0;
    if (!fogged) view.CamMoveTo(xy, false, kCameraSpeed);
}

}  // namespace AIHelper
