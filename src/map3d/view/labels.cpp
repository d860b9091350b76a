#include "map3d/view/labels.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "map3d/camera/camera3d.h"
#include "map3d/view/army_view.h"
#include "map3d/view/map_view.h"
#include "map3d/view/sheshi_view.h"
#include "state/records/sheshi.h"
#include "ui/framework/widgets/map_labels.h"
#include "ui/panels/registry.h"

using namespace engine;

namespace {

// How far south of its object a label hangs, clear of the model and its flag.
constexpr float kBelowArmy = 0.6f;
constexpr float kBelowOutpost = 1.1f;
constexpr float kBelowCity = 2.3f;
constexpr float kCompactScale = 0.86f;  // armies stand shoulder to shoulder, and so do summary plates

void markStale(auto& labels, int id) {
    if (const auto found = labels.find(id); found != labels.end()) found->second.stale = true;
}

/// Takes the label that a record had in the last frame, if it had one.
template <class Labels>
typename Labels::mapped_type takeOver(Labels& earlier, int id, const void* record) {
    const auto found = earlier.find(id);
    if (found == earlier.end() || found->second.record != record) return {.record = record};
    return earlier.extract(found).mapped();
}

void removeAll(const auto& labels) {
    for (const auto& [id, label] : labels) {
        if (label.hud) label.hud->remove();
    }
}

/// A label goes as soon as the point where its object stands leaves the screen, even while part of the object
/// still shows at the edge.
bool isOnScreen(const Component& view) {
    const Camera3D& rig = *Camera3D::Instance;
    return view.running() && rig.cam().running() && rig.Contain(view.node().position());
}

/// A label stands where its object is seen, whatever stands beside it or over it: the panels over the map are
/// drawn over the labels, and the labels of neighbours may lie over one another.
void place(MapLabel& hud, const Component& view, float below, bool summary) {
    hud.SummeryMode(summary);
    hud.pivot({0.5f, summary ? 0.5f : 1.f});
    const Vec3 anchor = view.node().position() - Vec3(0.f, 0.f, summary ? 0.f : below);
    hud.moveToScreen(glm::round(Vec2(Camera3D::Instance->cam().worldToScreen(anchor))));
}

using Plate = std::pair<float, Widget*>;  // its height on the screen, and the plate

/// Armies lower on the screen stand nearer the eye, so their plates are drawn over those behind them.
void putNearerInFront(std::vector<Plate>& plates) {
    if (plates.empty()) return;
    std::ranges::stable_sort(plates, std::greater{}, &Plate::first);
    std::vector<Widget*> drawn;
    for (const auto& sibling : plates.front().second->parent()->children()) {
        if (std::ranges::find(plates, sibling.get(), &Plate::second) != plates.end())
            drawn.push_back(sibling.get());
    }
    if (std::ranges::equal(drawn, plates, {}, {}, &Plate::second)) return;
    for (const auto& [height, plate] : plates) plate->toFront();
}

}  // namespace

MapLabels::MapLabels(MapView3D& view)
    : m_view(view),
      m_connections{view.OnArmyHudStale.connect([this](int id) { markStale(m_armies, id); }),
                    view.OnBuildingHudStale.connect([this](int id) { markStale(m_buildings, id); })} {}

void MapLabels::lateUpdate(float /*seconds*/) {
    if (!resRef::exists()) return;
    labelBuildings();
    labelArmies();
}

void MapLabels::labelArmies() {
    Labels<ui_armyhud> earlier = std::exchange(m_armies, {});
    std::vector<Plate> plates;
    for (const auto& [id, view] : m_view.armyViews()) {
        if (!view->hudEnabled() || !isOnScreen(*view)) continue;
        auto& label = m_armies[id] = takeOver(earlier, id, &view->army());
        if (!label.hud) {
            label.hud = resRef::Inst().armyhudroot().add<ui_armyhud>();
            label.hud->scale(kCompactScale);
        }
        if (std::exchange(label.stale, false)) {
            label.hud->initArmy(view->army());
            label.hud->updateArmy(view->army());
        }
        place(*label.hud, *view, kBelowArmy, m_view.isSummaryMode());
        plates.emplace_back(label.hud->position().y, label.hud.get());
    }
    removeAll(earlier);
    putNearerInFront(plates);
}

void MapLabels::labelBuildings() {
    Labels<ui_buildinghud> earlier = std::exchange(m_buildings, {});
    for (const auto& [id, view] : m_view.sheshiViews()) {
        const DataSheshi& sheshi = view->sheshi();
        if (!m_view.buildingHudsEnabled() || !sheshi.building || !isOnScreen(*view)) continue;
        auto& label = m_buildings[id] = takeOver(earlier, id, &sheshi);
        const bool isCity = sheshi.type == CONST::SHESHITYPE::CITY;
        if (!label.hud) {
            label.hud = resRef::Inst().buildinghudroot().add<ui_buildinghud>();
            label.hud->layer(isCity ? 1 : 0);
        }
        if (std::exchange(label.stale, false)) {
            label.hud->DarkMode(view->inDark());
            label.hud->setBuilding(*sheshi.building);
        }
        label.hud->scale(m_view.isSummaryMode() && !isCity ? kCompactScale : 1.f);
        place(*label.hud, *view, isCity ? kBelowCity : kBelowOutpost, m_view.isSummaryMode());
    }
    removeAll(earlier);
}
