/*
 * Carries one order of the player through a loop: he picks a tile, the army marches there, and
 * then it enters the building on that tile or offers its menu. If he backs out of that last step,
 * the army is put back and he picks again. A tile outside the move range goes to the far order
 * instead. The loop ends when an order is done, the army is removed, or he cancels the pick.
 */
#include "commands/army/order.h"

#include "base/lists.h"
#include "commands/army/entering.h"
#include "commands/army/far_order.h"
#include "commands/army/handlers.h"
#include "commands/army/menu.h"
#include "commands/menu_flow.h"
#include "ports/controls.h"
#include "ports/hud.h"
#include "ports/script.h"
#include "ports/sound.h"
#include "rules/effects/sides.h"
#include "rules/field/armies.h"
#include "rules/formulas/geography.h"
#include "state/map/paths.h"
#include "state/map/ranges.h"
#include "state/records/army.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"

namespace ArmyCmd {
namespace {

// Where an army stood before a march that the player may take back. A command once chosen has put it under
// his hand, and taking the march back leaves it there.
class Stance {
public:
    explicit Stance(const DataArmy& army) : m_xy(army.cxy), m_dir(army.dir) {}

    // The position goes back before the weapon is fitted, so that it is fitted to the old ground
    // and not to that of the abandoned march.
    void restore(DataArmy& army) const {
        LogicHelper::setArmyPos(army, m_xy);
        LogicHelper::setArmyDir(army, m_dir);
        LogicHelper::fitWeaponToGround(army);
    }

private:
    GridXY m_xy;
    CONST::MAP_DIR m_dir;
};

bool hasMaleVoice(const DataArmy& army) { return army.herolist.front()->Male(); }

std::optional<GridXY> pickDestination(std::span<const GridXY> range, bool fromBuilding) {
    // A named object, so that the labels stay hidden until the function returns; a temporary would
    // end on this line.
    const MenuFlow::LabelsHidden hidden;
    const auto accepts = fromBuilding ? ports::TilePick::Elsewhere : ports::TilePick::Any;
    return ports::controls().pickTile(range, INDICATORTYPE::MOVE_RANGE, accepts);
}

void march(DataArmy& army, GridXY destination, std::span<const GridXY> range) {
    ports::sound().PlayVoiceOrder(hasMaleVoice(army));
    ports::map().setPointer(destination);
    const std::vector<GridXY> region = DataHelper::GetAreaRangeByMoveRange(range);
    // If no path is found, the path is the destination alone, and the march still goes ahead.
    const TilePath path =
        MapData::calcL2Path({.source = army.cxy, .dest = destination, .darmy = &army, .range = region})
            .value_or(TilePath{destination});

    // The army's own tile is added to a copy, for drawing only; the march gets the path without
    // it.
    TilePath trail = path;
    trail.push_back(army.cxy);
    ports::map().showIndicator(trail, INDICATORTYPE::PATH, 0);
    const MenuFlow::LabelsHidden hidden;
    LogicHelper::marchArmy(army, path);
    ports::map().closeIndicator();
}

bool offerMenu(DataArmy& army, bool afterMove) {
    Menu menu = getArmyMenu(army, afterMove);
    ports::script().Handle_ModityArmyMenu(menu, army);
    // The script that has just run may have removed the army, and then no menu is opened for it.
    if (army.removed()) return false;

    std::vector<GridXY> targets = positionsOf(army.pre_gongji);
    if (!targets.empty()) ports::map().showIndicator(targets, INDICATORTYPE::MOVE_RANGE, 0);
    // Added after the highlight is drawn, so the army's own tile is passed to the menu without
    // being lit as a target.
    targets.push_back(army.cxy);
    const ui_dynmenu_cell* entry = ports::controls().pickFromMenu(menu, ports::MenuStyle::ArmyOrder, targets);
    ports::map().closeIndicator();
    if (!entry) return false;

    army.targetid = 0;
    LogicHelper::setArmyDelegate(army, CONST::ARMYDELEGATE::MANUAL);
    const MenuFlow::LabelsHidden hidden;
    return MenuFlow::run(*entry, &army);
}

bool moveAndAct(DataArmy& army, GridXY destination, std::span<const GridXY> range) {
    const Stance before(army);
    // Picking the army's own tile means no march, and the menu then still allows withdrawal.
    const bool moves = destination != army.cxy;
    if (moves) march(army, destination, range);

    // Looked up after the march, so it concerns the tile of arrival. A facility without a building
    // leads to the menu.
    DataBuilding* building =
        LogicHelper::isOnFixSheshi(army) ? DataHelper::getSheshiAtTile(army.cxy)->building : nullptr;
    const bool done = building ? enterBuilding(army, *building) : offerMenu(army, moves);
    if (!done && !army.removed()) before.restore(army);
    return done;
}

}  // namespace

bool onArmyClick(DataArmy& army, bool fromBuilding) {
    std::vector<GridXY> range = MapData::getMoveRange(army);
    if (fromBuilding) std::erase(range, army.cxy);
    ports::sound().PlayVoiceRespones(hasMaleVoice(army));

    // The range is worked out once: an army that backs out of a march stands on its old tile
    // again, so the range still holds.
    while (const std::optional<GridXY> tile = pickDestination(range, fromBuilding)) {
        ports::hud().closeDynUI();
        const bool done = contains(range, *tile) ? moveAndAct(army, *tile, range) : giveFarOrder(army, *tile);
        if (done || army.removed()) return true;
    }
    return false;
}

}  // namespace ArmyCmd
