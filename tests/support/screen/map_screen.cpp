/*
 * Runs the 3D map for a test by stepping the application's frames until what was asked for has
 * happened. The constructor loads a scene with the map and a panel registry, opens the map, and
 * only then places the camera. It reads the month from `curGame`, so a game must have been started
 * before.
 */
#include "support/screen/map_screen.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "base/scoped.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "map3d/big_map.h"
#include "map3d/camera/camera3d.h"
#include "rules/field/opening.h"
#include "rules/formulas/seasons.h"
#include "services/resources/model_helper.h"
#include "state/map/map_data.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "ui/panels/registry.h"

using namespace engine;

namespace {

constexpr const char* kSceneName = "map_screen";

class MapScene : public Scene {
public:
    MapScene() { BigMap::create(root()); }

private:
    Canvas m_canvas;
    // Is built on the canvas, so it has to stay declared after it: members are made in this order
    // and destroyed in reverse.
    resRef m_panels{m_canvas};
};

}  // namespace

MapScreen::MapScreen(Display display) : app({.display = display}) {
    ModelHelper::InitOnce();
    registerScene<MapScene>(kSceneName);
    app.loadScene(kSceneName);
    BigMap::open();
    // Needs the scene loaded above, as `run` starts its body as a task of the current scene.
    run(LogicHelper::retrieveAll);
    lookAt({MapData::MapWidth() / 2, MapData::MapHeight() / 2});
    view().setSeason(DataHelper::getSeasonByMonth(Datacenter::curGame->setting.month));
}

void MapScreen::lookAt(GridXY xy, float zoom) {
    view().ZoomTo(zoom);
    view().CamMoveTo(xy, /*animate=*/false, 0.f);
    app.step();
}

// Depends on the camera, so the result is out of date after the next `lookAt`.
Vec2 MapScreen::pixelOf(GridXY xy) const { return Camera3D::Instance->cam().worldToScreen(GridToGPos(xy)); }

void MapScreen::click(GridXY xy) {
    input::injectClick(pixelOf(xy));
    app.stepUntil([] { return !input::hasPending(); });
}

void MapScreen::run(const std::function<void()>& body, float limitSeconds) {
    const tasks::Task task = tasks::scene().start(body);
    // Ends the task on every way out. After a timeout it would otherwise go on in later frames,
    // with references to locals of a caller that has already left.
    const Finally cancel([&] { task.cancel(); });
    if (!app.stepUntil([&] { return task.done(); }, limitSeconds))
        throw std::runtime_error("the task is still waiting");
}

void MapScreen::savePicture(const std::filesystem::path& pngFile) {
    app.stepUntil([] { return MapBuilder3D::Instance->IsGenTextureCompleted(); });
    app.stepFor(0.3f);  // for the close-ups
    app.saveFrame(pngFile);
}

// Lists the widgets in painting order, each parent before its children and siblings in turn, and
// compares the two places. Both widgets have to be on the current canvas.
bool drawnOver(const Widget& over, const Widget& under) {
    std::vector<const Widget*> order;
    const std::function<void(const Widget&)> walk = [&](const Widget& widget) {
        order.push_back(&widget);
        for (const auto& child : widget.children()) walk(*child);
    };
    walk(*Canvas::current());
    return std::ranges::find(order, &over) > std::ranges::find(order, &under);
}
