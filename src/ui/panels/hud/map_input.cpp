/*
 * Turns taps, hovering, dragging and zooming on the map into cards, range marks and commands. A
 * tap first updates the pointer and the terrain text, and goes on to an army or facility only
 * while the turn awaits orders and no fog lies on the tile. Commands run as tasks of the scene and
 * finish by waiting for the player's next order. The menu of an own building can be cancelled by
 * the next tap, whereas army and facility commands hold a CommandRunning while they last.
 * lastTappedFacility, shared by the functions here, lets a second tap put a range away.
 */
#include "ui/panels/hud/map_input.h"

#include "ai/graph/ai_map.h"
#include "base/log.h"
#include "commands/army/order.h"
#include "commands/building/menu.h"
#include "commands/facility_menu.h"
#include "commands/menu_flow.h"
#include "map3d/effects/auras.h"
#include "map3d/effects/big_map_effect.h"
#include "map3d/effects/troop.h"
#include "map3d/view/map_view.h"
#include "ports/hud.h"
#include "ports/script.h"
#include "rules/effects/sides.h"
#include "rules/field/fog.h"
#include "services/device/device_helper.h"
#include "state/map/map_data.h"
#include "state/map/movement.h"
#include "state/map/ranges.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"
#include "turn/controls.h"
#include "ui/framework/style.h"
#include "ui/panels/hud/main_board.h"
#include "ui/panels/hud/map_info.h"
#include "ui/panels/hud/place_details.h"
#include "ui/panels/registry.h"

namespace {

using Datacenter::curGroup;

// The facility tapped last, whose range a second tap closes and does not draw again. The map has one input.
int lastTappedFacility = 0;

// The first test matters when both are null: a facility without a force is not the player's own
// just because no force is current.
bool isOwn(const DataSheshi& sheshi) { return sheshi.group && sheshi.group == curGroup; }

bool takesOrders(const DataArmy& army) {
    return curGroup && curGroup->isplayer && army.group == curGroup &&
           army.subgroupid == CONST::SUBGROUP::ID_1;
}

bool takesOrders(const DataSheshi& sheshi) {
    const CONST::SHESHICLASS kind = sheshi.sheshiinfo->classs;
    return isOwn(sheshi) && curGroup->isplayer &&
           (kind == CONST::SHESHICLASS::JUNSHISHESHI || kind == CONST::SHESHICLASS::DEV);
}

void showCard(const DataSheshi& sheshi) {
    const DataBuilding* building = sheshi.building;
    if (!building) panel<ui_sheshi>().open(sheshi);
    else if (!isOwn(sheshi)) panel<ui_buildinginfo>().Show(*building);
    else if (const DataCity* city = building->asCity()) panel<ui_cityinfoDetail>().Show(*city);
    else panel<ui_buildingDetail>().Show(*building);
}

void showRange(const DataSheshi& sheshi) {
    INDICATORTYPE kind = INDICATORTYPE::ENEMY_SHESHI_RANGE;
    if (isOwn(sheshi)) kind = INDICATORTYPE::MY_SHESHI_RANGE;
    else if (curGroup && LogicHelper::isAllied(curGroup->id, sheshi.groupid))
        kind = INDICATORTYPE::ALLIED_SHESHI_RANGE;
    BigMapEffect::Inst->indicators().showSheshiRange(sheshi, kind);
}

INDICATORTYPE moveRangeKind(const DataArmy& army) {
    switch (DataHelper::getGroupRelation(curGroup->id, army.groupid)) {
        case CONST::GROUPRELATION::SAME_SIDE: return INDICATORTYPE::MOVE_RANGE;
        case CONST::GROUPRELATION::ENEMY: return INDICATORTYPE::ENEMY_SHESHI_RANGE;
        default: return INDICATORTYPE::ALLIED_SHESHI_RANGE;
    }
}

void showMoveRange(const DataArmy& army) {
    if (curGroup) ports::map().showIndicator(MapData::getMoveRange(army), moveRangeKind(army), 0);
}

/// Nothing for an order without a tile, or whose target is gone.
std::optional<GridXY> delegationTarget(const DataArmy& army) {
    using enum CONST::ARMYDELEGATE;
    // A march keeps its tile in the order. The others handled here keep an id, so their target is
    // looked up now, and an army under attack is marked where it stands at this moment.
    if (army.delegateType == MOVE) return army.dxy;
    if (army.delegateType == BUILD || army.delegateType == ATTACK_SHESHI) {
        if (const DataSheshi* target = Datacenter::getSheshi(army.targetid)) return target->xy;
        Log::warning("{0} target sheshi id:{1} not exist", army.DebugName(), army.targetid);
    } else if (army.delegateType == ATTACK_ARMY) {
        if (const DataArmy* target = Datacenter::getArmy(army.targetid)) return target->cxy;
        Log::warning("{0} target army id:{1} not exist", army.DebugName(), army.targetid);
    }
    return std::nullopt;
}

// A command may have ended the game, and with it the player's turn.
void awaitNextOrder() {
    if (TurnLoop::cmdEnable()) TurnLoop::waitPlayerCmd();
}

void asyncOrderArmy(DataArmy& army) {
    {
        // The inner block ends this before awaitNextOrder(), so that the wait does not start with
        // the command still counted as running.
        const MenuFlow::CommandRunning running;
        ports::hud().showRunButton(false);
        // On false the troop takes its default formation again and the marks are cleared. On true
        // the command may have removed the army, so that is asked before the fog is refreshed by
        // it.
        if (!ArmyCmd::onArmyClick(army, /*fromBuilding=*/false)) {
            Troop(army).playArmyFormat(CONST::ARMYFORMAT::F_DEFAULT, /*interval=*/0);
            ports::map().closeIndicator();
        } else if (!army.removed()) {
            LogicHelper::refreshFogByArmy(army);
        }
    }
    awaitNextOrder();
}

// Holds no CommandRunning, so awaitsOrders() can stay true and a tap elsewhere still gets through
// to cancel the menu.
void asyncBuildingL1Menu(DataBuilding& building) {
    ports::hud().showUserCmd(false, false);
    BuildingCmd::runMenu(building);
    awaitNextOrder();
}

}  // namespace

// A command in process makes this false, which is what keeps taps and buttons from starting
// another.
bool awaitsOrders() { return TurnLoop::cmdEnable() && !TurnLoop::cmdProcess(); }

void forgetTappedFacility() { lastTappedFacility = 0; }

MapInput::MapInput(MapView3D& view) : m_view(view) {
    m_connections = {
        view.OnMapClicked.connect([this](GridXY xy) { OnMapClicked(xy); }),
        view.OnMapDrag.connect([this](DRAG_STATE state) { OnMapDrag(state); }),
        view.OnSummaryMode.connect([this](bool on) { OnSummaryMode(on); }),
        view.OnScreenScale.connect([this](float) { OnScreenScale(); }),
    };
    if (DeviceHelper::isDesktopPlatform())
        m_connections.push_back(view.OnMapHover.connect([this](GridXY xy) { OnMapHover(xy); }));
}

// The id is file-wide and would outlive this object; on the next map a first tap on a facility
// with that id would pass for a second.
MapInput::~MapInput() { forgetTappedFacility(); }

void MapInput::pointAt(GridXY xy, const TileData& tile) {
    m_view.setPointer(MapData::Movable(tile, curGroup) ? xy : GridXY::Invalid);
    panel<ui_mainboard>().setTerrain(xy, tile);
}

void MapInput::OnMapClicked(GridXY xy) {
    if (m_view.isSummaryMode()) return;
    // The script hears of a tap even when no orders are awaited or fog covers the tile.
    ports::script().Handle_OnMapClick(xy);
    const TileData& tile = *MapData::getTile(xy);
    pointAt(xy, tile);
    m_view.setPointerTarget(GridXY::Invalid);
    BuffHelper::closeBuf();
    if (!awaitsOrders() || tile.fow > 0) return;

    m_buildingMenu.cancel();  // it has no command running, and must leave the menus to this tap
    ports::hud().closeDynUI();
    m_view.closeIndicator();
    // An army is tried first, so it takes the tap from a facility on the same tile.
    if (DataArmy* army = Datacenter::getArmy(tile.armyid)) return tapArmy(*army);
    if (DataSheshi* sheshi = Datacenter::getSheshi(tile.sheshiid)) return tapFacility(*sheshi);
    lastTappedFacility = 0;
    ports::hud().showRunButton(true);
}

void MapInput::tapArmy(DataArmy& army) {
    lastTappedFacility = 0;
    panel<ui_armyinfo>().open(army);
    BuffHelper::showBuf(&army);
    army.DebugDelegateInfo();
    if (!takesOrders(army)) return showMoveRange(army);

    // Standing orders are marked even for an army that has acted or is not in its normal state;
    // those two conditions hold back the command alone.
    markDelegation(army);
    if (army.acted || army.state != CONST::ARMYSTATE::NORMAL) return;
    playSound(EFFECT::BTN);
    tasks::scene().start([&army] { asyncOrderArmy(army); });
}

void MapInput::markDelegation(const DataArmy& army) {
    const std::optional<GridXY> target = delegationTarget(army);
    if (!target) return;
    m_view.setPointerTarget(*target);
    if (!army.dele_path.empty()) m_view.showIndicator(army.dele_path, INDICATORTYPE::PREPATH, 0);
}

void MapInput::tapFacility(DataSheshi& sheshi) {
    showCard(sheshi);
    // OnMapClicked() has already closed the last range. For facility 7, the first tap finds 0 and
    // draws; the second finds 7 and draws nothing, which leaves the range closed.
    if (!sheshi.range2.empty() && sheshi.id != lastTappedFacility) showRange(sheshi);
    lastTappedFacility = sheshi.id;
    if (sheshi.building && sheshi.group && !sheshi.group->isplayer)
        AIMap::PrintAIBuildingInfo(*sheshi.building);

    if (sheshi.building && isOwn(sheshi)) {
        playSound(EFFECT::BTN);
        // Kept so that OnMapClicked() can cancel it; the command below is not kept, since no tap
        // gets this far while it runs.
        m_buildingMenu = tasks::scene().start([&sheshi] { asyncBuildingL1Menu(*sheshi.building); });
    } else if (takesOrders(sheshi)) {
        tasks::scene().start([this, &sheshi] { asyncSheshiCmd(sheshi); });
    }
}

void MapInput::asyncSheshiCmd(DataSheshi& sheshi) {
    {
        const MenuFlow::CommandRunning running;
        // Once the facility is removed, its range must not stay on the map.
        if (SheshiCmd::asyncSheshiCmd2(sheshi) == SheshiCmd::CMD::REMOVE) m_view.closeIndicator();
    }
    lastTappedFacility = 0;
    awaitNextOrder();
}

void MapInput::OnMapHover(GridXY xy) {
    const TileData* tile = MapData::getTile(xy);
    if (m_view.isSummaryMode() || !tile) return;
    pointAt(xy, *tile);
    // The fog hides an army from the pointer as from a tap; a place stays known under it.
    const DataArmy* army = tile->fow > 0 ? nullptr : Datacenter::getArmy(tile->armyid);
    const DataSheshi* sheshi = Datacenter::getSheshi(tile->sheshiid);
    if (!army && !sheshi) return;

    playSound(EFFECT::HOVER);
    closeInfoCards();
    if (army) panel<ui_armyinfo>().open(*army);
    else showCard(*sheshi);
}

void MapInput::OnMapDrag(DRAG_STATE state) {
    const bool summary = m_view.isSummaryMode();
    if (awaitsOrders() && state == DRAG_STATE::START) {
        ports::hud().closeDynUI();
        ports::hud().showUserInterface(false);
        if (!summary) m_view.enableAllHud(false);
    } else if (awaitsOrders() && state == DRAG_STATE::END) {
        ports::hud().showUserCmd(true, true);
    }
    // Done last and in each drag state, so that the overview has its labels whatever the calls
    // above did.
    if (summary) showAllLabels();
}

void MapInput::OnSummaryMode(bool on) {
    // Leaving the overview while no orders are awaited hides the labels and does not bring the
    // interface back.
    if (on) ports::hud().showUserInterface(false);
    else if (awaitsOrders()) ports::hud().showUserInterface(true);
    else m_view.enableAllHud(false);
}

// It follows every change of mode, too.
void MapInput::OnScreenScale() {
    // Outside the overview nothing happens unless orders are awaited, so labels that
    // OnSummaryMode() hid stay hidden.
    if (m_view.isSummaryMode()) showAllLabels();
    else if (awaitsOrders()) m_view.enableAllHud(true);
}

// The overview shows nothing else of armies and buildings, so the player's switch does not count there.
void MapInput::showAllLabels() {
    m_view.enabelAllBuildingHud(true);
    m_view.enableAllArmyHud(true);
}
