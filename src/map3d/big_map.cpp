#include "map3d/big_map.h"

#include "engine/effects/decal.h"
#include "map3d/camera/camera3d.h"
#include "map3d/effects/big_map_effect.h"
#include "map3d/view/labels.h"
#include "map3d/view/map_view.h"
#include "state/map/map_data.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"

using namespace engine;

namespace BigMap {
namespace {

/// The saved tile, or the one the scenario names. A game without one opens, and its opening words are spoken,
/// over the player's seat.
GridXY firstView() {
    const DataSave& game = *Datacenter::curGame;
    if (MapData::inMap(game.cam_xy)) return game.cam_xy;
    for (const DataGroup* force : Datacenter::getGroups([](const DataGroup& g) { return g.isplayer; })) {
        if (force->master && force->master->sheshi) return force->master->sheshi->xy;
    }
    return {};
}

}  // namespace

// Components are stepped in the order of the tree: the pointer is read before the camera follows it.
Node& create(Node& sceneRoot) {
    Node& map = sceneRoot.addChild("map3d");
    map.add<TouchDispitch>();
    Camera3D& rig = map.addChild("camera_rig").add<Camera3D>();
    MapBuilder3D& terrain = map.addChild("terrain").add<MapBuilder3D>();
    map.add<Ground>([&terrain](float x, float z) { return terrain.heightAt(x, z); });
    MapView3D& view = map.addChild("view").add<MapView3D>(terrain, rig);
    map.addChild("labels").add<MapLabels>(view);
    map.addChild("effects").add<BigMapEffect>();
    return map;
}

void open(const MapBuilder3D::Progress& progress) {
    MapBuilder3D::Instance->LoadAndGenMap(Config::current(), progress);
    MapView3D::Instance->Init();
    Camera3D::Instance->moveOver(GridToGPos(firstView()));
    BigMapEffect::Inst->Init();
}

}  // namespace BigMap
