// The map view's labels, and what it marks on the ground.
#include "engine/anim/tween.h"
#include "map3d/camera/camera3d.h"
#include "map3d/effects/big_map_effect.h"
#include "map3d/terrain/map_builder.h"
#include "map3d/view/army_view.h"
#include "map3d/view/map_view.h"
#include "map3d/view/markers.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"
#include "state/store/library.h"

using namespace engine;

// The signal carries just the id, so a listener looks up for itself what to show.
void MapView3D::updateArmyHud(const DataArmy& army) { OnArmyHudStale.emit(army.id); }

void MapView3D::updateAllArmyHud() {
    for (const auto& [id, view] : m_armies) OnArmyHudStale.emit(id);
}

// Building labels are keyed by the id of the sheshi, as in `m_vs`, so a building without one has
// no label to refresh.
void MapView3D::updateBuildingHud(const DataBuilding& building) {
    if (building.sheshi) OnBuildingHudStale.emit(building.sheshi->id);
}

void MapView3D::updateAllBuildingHud() {
    for (const auto& [id, view] : m_vs) OnBuildingHudStale.emit(id);
}

void MapView3D::enableArmyHud(const DataArmy& army, bool show) {
    if (ViewArmy3D* view = viewOf(army)) view->enableHud(show);
}

// `show` is combined with the player's settings: true can still leave a kind of label off, false
// turns both off. `enabelAllBuildingHud` only stores its flag, so the building labels have to be
// told afterwards.
void MapView3D::enableAllHud(bool show) {
    enableAllArmyHud(show && Datacenter::datasyssetting.army_hud_enable);
    enabelAllBuildingHud(show && Datacenter::datasyssetting.sheshi_hud_enable);
    updateAllBuildingHud();
}

void MapView3D::enableAllArmyHud(bool show) {
    for (const auto& [id, view] : m_armies) view->enableHud(show);
    updateAllArmyHud();
}

void MapView3D::showIndicator(std::span<const GridXY> tiles, INDICATORTYPE type, int strong) {
    // Closed first, so that the new tiles replace the marked ones instead of joining them.
    closeIndicator();
    BigMapEffect::Inst->indicators().showIndicator(tiles, type, strong);
}

void MapView3D::closeIndicator() { BigMapEffect::Inst->indicators().closeIndicator(); }

void MapView3D::setPointer(GridXY xy) { m_pointer->pointAt(xy); }

void MapView3D::setPointerTarget(GridXY xy) { m_pointer_target->pointAt(xy); }

void MapView3D::GridEnable(bool on) {
    // The wish is kept apart from what is shown, because `ZoomTo` passes it in again when summary
    // mode starts or ends; that brings the grid back.
    m_gridWanted = on;
    m_overlays->showGrid(on && !m_summary_mode);
}

void MapView3D::refreshGridByGroup(const DataGroup& group) { m_overlays->refreshGridByGroup(&group); }

void MapView3D::showMystery(GridXY xy, bool lit) {
    // The first call for a tile finds an empty loan and fills it, even when `lit` is false. Later
    // calls reuse the marker and only switch it.
    Lent& marker = m_mysteries[xy.Encode()];
    if (!marker) marker = BigMapEffect::Inst->pool().getObj(POOLITEM::MYSTERY, GridToGPos(xy));
    marker.as<ViewMystery>().setEnable(lit);
}

void MapView3D::delMystery(GridXY xy) { m_mysteries.erase(xy.Encode()); }

void MapView3D::setSeason(CONST::SEASON season) { m_terrain.setSeason(season, m_rig.cloneGPos()); }

void MapView3D::setMapDark(float dark) {
    m_dark = dark;
    setGlobalShaderValue("_Darkness", dark);
}

void MapView3D::setMapDark(float from, float to, float seconds) {
    // Each step goes through the other overload, which keeps `m_dark` equal to the shader's value.
    // From 0.2 to 0.6, half way sets 0.4.
    tween(seconds, Ease::Linear, [&](float progress) { setMapDark(std::lerp(from, to, progress)); });
}
