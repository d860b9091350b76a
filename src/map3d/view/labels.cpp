#include "map3d/view/labels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "map3d/camera/camera3d.h"
#include "map3d/view/army_view.h"
#include "map3d/view/map_view.h"
#include "map3d/view/sheshi_view.h"
#include "state/records/sheshi.h"
#include "ui/framework/widgets/map_labels.h"
#include "ui/panels/hud/hud_cover.h"
#include "ui/panels/hud/main_board.h"
#include "ui/panels/registry.h"

using namespace engine;

/// Where a label can be read: below the top bar, and clear of the buttons, cards and menus over the map.
struct LabelRoom {
    float ceiling;
    std::vector<Rect> cover;
};

namespace {

// How far south of its object a label hangs, clear of the model and its flag.
constexpr float kBelowArmy = 0.6f;
constexpr float kBelowOutpost = 1.1f;
constexpr float kBelowCity = 2.3f;
// Over its flag, the plate of an army whose plate below would lie over a city.
constexpr float kOverArmy = 3.f;
// The ground a city's model stands on about its centre, and how tall it rises.
constexpr float kCityHalfWidth = 1.9f;
constexpr float kCityNorth = 1.1f;
constexpr float kCitySouth = 2.1f;
constexpr float kCityHeight = 1.2f;
constexpr float kScreenMargin = 2.f;
constexpr float kCompactScale = 0.86f;     // armies stand shoulder to shoulder, and so do summary plates
constexpr float kPlateGap = 2.f;           // in pixels, between a city's plate that gave way and the other
constexpr float kFarthestGiveWay = 1.5f;   // in heights of the plate
constexpr float kFarthestSideways = 0.4f;  // in widths of the plate, so that it still stands over its city
constexpr float kPlateRoom =
    4.f;  // in pixels, kept free beside a plate, so that two side by side do not touch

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

bool isOnScreen(const Component& view) {
    const Camera3D& rig = *Camera3D::Instance;
    return view.running() && rig.cam().running() && rig.Contain(view.node().position(), kScreenMargin);
}

/// How high on the screen a label may reach, in pixels from the foot: the top bar covers the map above.
float labelCeiling() {
    const ui_mainboard* board = resRef::Inst().made<ui_mainboard>();
    const std::optional<float> ceiling = board ? board->mapCeiling() : std::nullopt;
    return ceiling.value_or(std::numeric_limits<float>::infinity());
}

// Half hidden under the bar or a button it could not be read: it goes, as it does at the screen's edge.
bool readable(const Rect& plate, const LabelRoom& room) {
    return plate.top() <= room.ceiling && std::ranges::none_of(room.cover, [&](const Rect& part) {
               return !part.intersection(plate).empty();
           });
}

void place(MapLabel& hud, const Component& view, float below, bool summary, const LabelRoom& room) {
    hud.SummeryMode(summary);
    hud.pivot({0.5f, summary ? 0.5f : 1.f});
    const Vec3 anchor = view.node().position() - Vec3(0.f, 0.f, summary ? 0.f : below);
    hud.moveToScreen(glm::round(Vec2(Camera3D::Instance->cam().worldToScreen(anchor))));
    hud.visible(readable(hud.screenRect(), room));
}

/// An army just north of a city would hang its plate over the city's walls: it stands over its flag instead,
/// unless it would lie over a city there too.
void liftOffCities(MapLabel& hud, const Component& army, const std::vector<Rect>& cities,
                   const LabelRoom& room) {
    const auto overCity = [&cities](const Rect& plate) {
        return std::ranges::any_of(cities,
                                   [&](const Rect& city) { return !city.intersection(plate).empty(); });
    };
    const Vec2 below = hud.position();
    if (!overCity(hud.screenRect())) return;
    hud.pivot({0.5f, 0.f});
    const Vec3 anchor = army.node().position() + Vec3(0.f, kOverArmy, 0.f);
    hud.moveToScreen(glm::round(Vec2(Camera3D::Instance->cam().worldToScreen(anchor))));
    if (overCity(hud.screenRect())) {
        hud.pivot({0.5f, 1.f}).position(below);
    }
    hud.visible(readable(hud.screenRect(), room));
}

/// An army's plate that would lie over or touch a city's, as beside a city's gate, steps down below it.
void stepBelow(MapLabel& hud, const std::vector<Rect>& cityPlates, const LabelRoom& room) {
    for (const Rect& city : cityPlates) {
        const Rect plate = hud.screenRect();
        if (inset(city, Insets(-kPlateRoom, -kPlateGap)).intersection(plate).empty()) continue;
        hud.pivot({0.5f, 1.f});  // its top, then, is where it is put
        hud.moveToScreen({plate.center().x, city.y - kPlateGap});
        hud.visible(hud.visible() && readable(hud.screenRect(), room));
    }
}

/// The rectangle that a city's model covers on the screen.
Rect cityOnScreen(const Component& city) {
    const Camera& cam = Camera3D::Instance->cam();
    const Vec3 centre = city.node().position();
    Vec2 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
    for (const float x : {-kCityHalfWidth, kCityHalfWidth}) {
        for (const float y : {0.f, kCityHeight}) {
            for (const float z : {-kCitySouth, kCityNorth}) {
                const Vec2 corner(cam.worldToScreen(centre + Vec3(x, y, z)));
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
        }
    }
    return Rect::between(low, high);
}

/// Where a plate that meets others may stand instead, just clear of one of them or of them all; nearest
/// first.
std::vector<Rect> placesBeside(const Rect& plate, const std::vector<Rect>& others) {
    std::vector<Rect> places;
    const auto add = [&](float x, float y) { places.push_back({x, y, plate.width, plate.height}); };
    add(plate.x, std::ranges::max(others, {}, &Rect::top).top() + kPlateGap);
    add(plate.x, std::ranges::min(others, {}, &Rect::y).y - plate.height - kPlateGap);
    for (const Rect& other : others) {
        add(plate.x, other.top() + kPlateGap);
        add(plate.x, other.y - plate.height - kPlateGap);
        add(other.right() + kPlateRoom + 1, plate.y);
        add(other.x - plate.width - kPlateRoom - 1, plate.y);
    }
    const auto distance = [&](const Rect& place) { return glm::distance(place.center(), plate.center()); };
    std::ranges::stable_sort(places, {}, distance);
    return places;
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
    const LabelRoom room{labelCeiling(), hudCover()};
    labelBuildings(room);  // first, as an army's plate makes way for a city's
    labelArmies(room);
}

void MapLabels::labelArmies(const LabelRoom& room) {
    Labels<ui_armyhud> earlier = std::exchange(m_armies, {});
    std::vector<Plate> plates;
    std::vector<Rect> cities;
    if (!m_view.isSummaryMode()) {
        for (const auto& [id, view] : m_view.sheshiViews()) {
            if (view->sheshi().type == CONST::SHESHITYPE::CITY && isOnScreen(*view))
                cities.push_back(cityOnScreen(*view));
        }
    }
    std::vector<Rect> cityPlates;
    for (const auto& [id, label] : m_buildings) {
        const bool isCity = static_cast<const DataSheshi*>(label.record)->type == CONST::SHESHITYPE::CITY;
        if (isCity && label.hud && label.hud->visible()) cityPlates.push_back(label.hud->screenRect());
    }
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
        place(*label.hud, *view, kBelowArmy, m_view.isSummaryMode(), room);
        if (!cities.empty()) liftOffCities(*label.hud, *view, cities, room);
        if (!m_view.isSummaryMode()) stepBelow(*label.hud, cityPlates, room);
        plates.emplace_back(label.hud->position().y, label.hud.get());
    }
    removeAll(earlier);
    putNearerInFront(plates);
}

void MapLabels::labelBuildings(const LabelRoom& room) {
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
        place(*label.hud, *view, isCity ? kBelowCity : kBelowOutpost, m_view.isSummaryMode(), room);
    }
    removeAll(earlier);
    if (m_view.isSummaryMode()) giveWayToCities(room.ceiling);
}

/// Zoomed out, the plates of gates and harbours crowd those of cities: one that would lie over another plate
/// or touch it is left out, and cities come first. A city's plate that would lie over or touch another moves
/// just above, below or beside what it meets, where that is free, near its city and below the top bar, as
/// long names of neighbouring cities need; where nothing near is free, to where it covers least.
void MapLabels::giveWayToCities(float ceiling) {
    struct Placed {
        Widget* hud;
        Rect home;  // where it stood by its city
        Rect plate;
    };
    std::vector<Placed> placed;
    const auto others = [&placed](const Rect& plate, const Widget* hud) {
        const Rect withRoom = inset(plate, Insets(-kPlateRoom, -kPlateGap / 2));
        std::vector<Rect> found;
        for (const Placed& other : placed)
            if (other.hud != hud && !other.plate.intersection(withRoom).empty()) found.push_back(other.plate);
        return found;
    };
    const auto covered = [&](const Rect& plate, const Widget* hud) {
        float area = 0;
        for (const Rect& other : others(plate, hud)) {
            const Rect both = other.intersection(inset(plate, Insets(-kPlateRoom, -kPlateGap / 2)));
            area += both.width * both.height;
        }
        return area;
    };
    // A second round lets a name placed early make way for one that found no room.
    const auto makeWay = [&](Placed& city, bool anywhere) {
        const std::vector<Rect> met = others(city.plate, city.hud);
        if (met.empty()) return;
        const auto nearby = [&](const Rect& moved) {
            return moved.top() <= ceiling &&
                   std::abs(moved.y - city.home.y) <= kFarthestGiveWay * (city.home.height + kPlateGap) &&
                   std::abs(moved.center().x - city.home.center().x) <= kFarthestSideways * city.home.width;
        };
        std::vector<Rect> places = placesBeside(city.plate, met);
        std::erase_if(places, [&](const Rect& moved) { return !nearby(moved); });
        const auto clear =
            std::ranges::find_if(places, [&](const Rect& moved) { return others(moved, city.hud).empty(); });
        if (clear != places.end()) city.plate = *clear;
        if (clear != places.end() || !anywhere) return;
        const auto least =
            std::ranges::min_element(places, {}, [&](const Rect& r) { return covered(r, city.hud); });
        if (least != places.end() && covered(*least, city.hud) < covered(city.plate, city.hud))
            city.plate = *least;
    };
    for (const auto& [id, label] : m_buildings) {
        const bool isCity = static_cast<const DataSheshi*>(label.record)->type == CONST::SHESHITYPE::CITY;
        if (!label.hud || !label.hud->visible() || !isCity) continue;
        const Rect home = label.hud->screenRect();
        placed.push_back({label.hud.get(), home, home});
        makeWay(placed.back(), /*anywhere=*/false);
    }
    for (Placed& city : placed) makeWay(city, /*anywhere=*/true);
    for (const Placed& city : placed)
        if (city.plate != city.home) city.hud->moveToScreen(city.plate.center());
    for (const auto& [id, label] : m_buildings) {
        const bool isCity = static_cast<const DataSheshi*>(label.record)->type == CONST::SHESHITYPE::CITY;
        if (!label.hud || !label.hud->visible() || isCity) continue;
        const Rect plate = label.hud->screenRect();
        if (others(plate, nullptr).empty()) placed.push_back({label.hud.get(), plate, plate});
        else label.hud->hide();
    }
}
