/*
 * Keeps a view in the scene for each army, facility and piece of scenery, and passes changes in
 * the records on to them. The views are found by id in maps of bare pointers, while the nodes
 * under the two roots hold the views themselves. onCreate builds the roots and pointers and leaves
 * the component disabled; Init then adds overlays, scenery and the plug and enables it. After
 * that, lateUpdate follows the camera and refreshes what is visible, but only when the camera has
 * moved. Changes to places and fog refresh the armies at once.
 */
#include "map3d/view/map_view.h"

#include "base/lists.h"
#include "base/log.h"
#include "map3d/camera/camera3d.h"
#include "map3d/map_style.h"
#include "map3d/terrain/map_builder.h"
#include "map3d/view/army_view.h"
#include "map3d/view/markers.h"
#include "map3d/view/sheshi_view.h"
#include "services/resources/model_helper.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"
#include "state/store/scenario_resources.h"

using namespace engine;
using ports::ArmyChange;

namespace {

constexpr float kCloseUpZoom = 0.35f;

template <class View>
View* findView(const std::map<int, View*>& views, int id) {
    const auto found = views.find(id);
    return found == views.end() ? nullptr : found->second;
}

// Takes the entry out before destroying the node, so the map never keeps a pointer to a view that
// is gone. An id without a view is ignored.
template <class View>
void destroyView(std::map<int, View*>& views, int id) {
    if (auto entry = views.extract(id)) entry.mapped()->node().destroy();
}

ViewPointer& addPointer(Node& parent, const std::string& model) {
    Node& marker = parent.addChild(ModelPool::loadTemplate(model));
    marker.setLayerOfTree(layerNamed(MapLayers::kIndicator));
    marker.setActive(false);
    return marker.add<ViewPointer>();
}

Vec3 toVec3(const FloatXYZ& value) { return {value.x, value.y, value.z}; }

// A place without a tile counts as clear, so callers that care whether it is on the map must check
// that themselves.
bool isFogged(GridXY xy) {
    const TileData* tile = MapData::getTile(xy);
    return tile && tile->fow > 0;
}

}  // namespace

void MapView3D::onCreate() {
    Instance = this;
    node().layer = layerNamed(MapLayers::kTerrain);
    m_sheshi_root = &node().addChild("sheshi_root");
    m_sheshi_root->layer = layerNamed(MapLayers::kMapObject);
    m_armyroot = &node().addChild("army_root");
    m_armyroot->layer = layerNamed(MapLayers::kArmy);
    m_pointer = &addPointer(node(), "prefabs/map/pointer");
    m_pointer_target = &addPointer(node(), "prefabs/map/pointer_target");
    m_rig.cam().layers = 0;  // nothing but paper until the terrain is ready
    // Disabled until Init has made the overlays, which lateUpdate uses without a check.
    setEnabled(false);
}

void MapView3D::Init() {
    m_overlays.emplace(m_terrain);
    m_rig.setMapSize(m_terrain.config().worldSize());
    setMapDark(0.f);
    ZoomTo(0.f);
    hookTouches();
    for (const auto& [id, scenery] : Datacenter::curGame->story->mapobjs) {
        // A record that gives no scale means the model's own.
        const Vec3 scale = toVec3(scenery.scale) == Vec3(0.f) ? Vec3(1.f) : toVec3(scenery.scale);
        AddMapObj(nameIn(scenery.names), scenery.resid, scenery.xy, scale, toVec3(scenery.angle));
    }
    enableAllHud(true);
    Touchable = true;
    m_plug.emplace(*this);
    setEnabled(true);
}

void MapView3D::onDestroy() {
    // The plug was made last in Init and is dropped first, before the maps are emptied.
    m_plug.reset();
    m_connections.clear();
    m_mysteries.clear();
    // Clearing these maps destroys no views, as they hold plain pointers; the nodes go with the
    // tree.
    m_armies.clear();
    m_vs.clear();
    m_mapobject.clear();
    // A newer map view may already have put itself here, and must not be wiped out by the old one.
    if (Instance == this) Instance = nullptr;
}

void MapView3D::lateUpdate(float /*seconds*/) {
    if (m_summary_mode) m_overlays->refreshArealines();
    if (m_rig.zoom() < kCloseUpZoom) m_terrain.paintCloseUp();
    // A zero matrix stands for a camera that is not running. Stopping or starting the camera thus
    // counts as a move, and the armies are checked again in that frame.
    const Mat4 view = m_rig.cam().running() ? m_rig.cam().viewProjection() : Mat4(0.f);
    const bool moved = std::exchange(m_lastView, view) != view;
    if (moved) {
        const Frustum frustum(m_rig.cam().viewProjection());
        // Summary mode hides every chunk, wherever the camera looks.
        for (ViewMapChunk* chunk : m_terrain.chunks())
            chunk->OnChunkVisible(!m_summary_mode && frustum.touches(chunk->bounds()));
    }
    m_terrain.keepGroundPainted(moved);
    if (moved) updateAllArmyVisiable();
}

float MapView3D::groundHeight(Vec3 place) const { return m_terrain.heightAt(place.x, place.z); }

bool MapView3D::isInCamera(GridXY xy) const {
    return xy != GridXY::Invalid && m_rig.cam().running() && m_rig.Contain(GridToGPos(xy));
}

// Fog that is left on the tiles hides nothing once the scenario has turned it off.
bool MapView3D::isVisible(GridXY xy) const {
    return !(Datacenter::curGame->setting.mapfog && isFogged(xy)) && isInCamera(xy);
}

// Armies

ViewArmy3D* MapView3D::viewOf(const DataArmy& army) const {
    // Comparing addresses tells a record from an older one with the same id: if army 7 is replaced
    // by a new army 7, the old record no longer finds a view.
    ViewArmy3D* view = findView(m_armies, army.id);
    return view && &view->army() == &army ? view : nullptr;  // ids are reused
}

void MapView3D::armyAdded(const DataArmy& army) {
    // Without this, a view still held under the id would stay in the scene with nothing pointing
    // to it.
    destroyView(m_armies, army.id);
    ViewArmy3D& view = m_armyroot->addChild(army.DebugName()).add<ViewArmy3D>(army);
    m_armies[army.id] = &view;
    view.enableHud(Datacenter::datasyssetting.army_hud_enable);
    view.OnState(army.state);
    // Placing comes last, because it may bring the view on screen, and by then it has its state
    // and label setting.
    placeArmy(view);
}

void MapView3D::armyChanged(const DataArmy& army, ArmyChange change) {
    ViewArmy3D* view = viewOf(army);
    if (!view) return;
    switch (change) {
        case ArmyChange::Position: return placeArmy(*view);
        case ArmyChange::Facing: return view->OnDir(army.dir);
        case ArmyChange::Weapon: return view->OnWeapon(army.weapon);
        case ArmyChange::State: return view->OnState(army.state);
        // These changes touch only the label; the view itself is not told.
        case ArmyChange::Acted:
        case ArmyChange::Delegation:
        case ArmyChange::Force: return updateArmyHud(army);
    }
}

void MapView3D::armyRemoved(const DataArmy& army) {
    // A late removal of an old record must not take down the view of a new army that now has its
    // id.
    if (viewOf(army)) destroyView(m_armies, army.id);
}

void MapView3D::placeArmy(ViewArmy3D& view) {
    const GridXY xy = view.army().cxy;
    view.node().setPosition(GridToGPos(xy));
    // Two separate switches: show depends on the map and the fog, while the visibility set next
    // also depends on the camera.
    view.show(MapData::inMap(xy) && !isFogged(xy));
    updateArmyVisiable(view);
}

void MapView3D::updateArmyVisiable(ViewArmy3D& view) {
    const bool visible = isVisible(view.army().cxy);
    // The view hears only of a change, so checking all armies on each camera move does not make
    // them load or drop things again.
    if (visible != view.isVisible()) view.Onvisiable(visible);
}

void MapView3D::updateAllArmyVisiable() {
    for (const auto& [id, view] : m_armies) updateArmyVisiable(*view);
}

void MapView3D::fogChanged(std::span<const GridXY> tiles) {
    if (tiles.empty()) return;
    m_overlays->refreshFog();
    for (const auto& [id, view] : m_armies) view->show(!isFogged(view->army().cxy));
    // Fog changes the look of facilities as well as armies, so their dark state is renewed before
    // their labels are refreshed.
    for (const auto& [id, view] : m_vs) view->UpdateDarkStatus();
    updateAllBuildingHud();
    updateAllArmyVisiable();
}

// Facilities

ViewSheshi3D* MapView3D::viewOf(const DataSheshi& sheshi) const {
    ViewSheshi3D* view = findView(m_vs, sheshi.id);
    return view && &view->sheshi() == &sheshi ? view : nullptr;
}

void MapView3D::sheshiAdded(const DataSheshi& sheshi) {
    if (m_vs.contains(sheshi.id)) Log::warning("duplicate add sheshi,destroy prev");
    // Unlike a duplicate army, a duplicate facility is reported, but the new record still wins.
    destroyView(m_vs, sheshi.id);
    m_vs[sheshi.id] = &m_sheshi_root->addChild(sheshi.DebugName()).add<ViewSheshi3D>(sheshi);
}

void MapView3D::sheshiCompleted(const DataSheshi& sheshi) {
    if (ViewSheshi3D* view = viewOf(sheshi)) view->onCompleted();
}

void MapView3D::sheshiBurnChanged(const DataSheshi& sheshi, GridXY xy, int level) {
    if (ViewSheshi3D* view = viewOf(sheshi)) view->setBurnLevel(xy, level);
}

void MapView3D::sheshiRemoved(const DataSheshi& sheshi) {
    // Fixed facilities stay for good: the request is logged and the view is left standing.
    if (sheshi.sheshiinfo->classs == CONST::SHESHICLASS::FIXED)
        return Log::error("cant del fixed sheshi:{0}", sheshi.DebugName());
    if (!viewOf(sheshi)) return Log::error("{0} not exist", sheshi.DebugName());
    destroyView(m_vs, sheshi.id);
}

// Scenery

int MapView3D::AddMapObj(const std::string& objname, const std::string& resid, GridXY xy, Vec3 scale,
                         Vec3 rotate) {
    const int key = lowestFreeKey(m_mapobject);
    // A missing resource is not fatal. The object still gets a node, a key and a view, only
    // without a model, so the caller can delete it like any other.
    const Res* res = Datacenter::getResByRef(resid);
    if (!res) Log::warning("load model faild:{0}", resid);
    Node& object = m_sheshi_root->addChild(strFormat("{0}_{1}_{2}", objname, key, resid));
    object.setTransform({GridToGPos(xy), rotate, scale});
    m_mapobject[key] =
        &object.add<ViewMapObject>(res ? ModelHelper::LoadModeMeta(res->filename) : std::nullopt);
    return key;
}

void MapView3D::DelMapObject(int id) { destroyView(m_mapobject, id); }

ViewMapObject* MapView3D::GetMapObject(int id) const { return findView(m_mapobject, id); }

void MapView3D::EachMapObject(const std::function<void(ViewMapObject&)>& callback) const {
    // Walks a copy, so the callback may add or delete objects. If the call for object 1 deletes
    // object 2, the lookup for 2 gives null and it is skipped; its old pointer is compared but not
    // followed. Objects added on the way are not visited.
    for (const auto& [id, view] : std::map(m_mapobject)) {
        if (GetMapObject(id) == view) callback(*view);
    }
}
