/*
 * Draws a small map: a picture, tinted city areas, markers for buildings and armies, names and
 * blinking rings. A call to load rebuilds it for one map, after which setMode colours it and
 * chooses what shows, and indicateCitys rings chosen cities. Markers keep the id of their sheshi
 * and look it up again at each use, so a change of owner shows at the next setMode. Places are
 * shares of the map and follow its size by themselves; only the city names need update to set them
 * out afresh.
 */
#include "ui/panels/hud/minimap.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numeric.h"
#include "engine/gfx/texture.h"
#include "services/resources/res_helper.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/map_info.h"
#include "state/records/sheshi.h"
#include "state/store/group_relation.h"
#include "state/store/library.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"
#include "ui/framework/style.h"

using namespace engine;

namespace {

constexpr float kCitySide = 20;
constexpr float kOutpostSide = 11;
constexpr float kArmySide = 15;
// The blinking ring about a chosen city. Names stand outside a square a little wider about each city's
// middle.
constexpr float kIndicatorSide = 24;
constexpr float kNamesClearSide = kIndicatorSide + 2;
constexpr float kNamesGap = 2;  // between two names
constexpr float kAreaOpacity = 0.8f;
constexpr float kBlinksPerSecond = 1.2f;

Color colorOf(RgbFloats color) { return {color.r, color.g, color.b, 1}; }

Color relationColor(const DataGroup* owner, const DataGroup* viewer) {
    // White when either side is unknown, as for markers that load has just made and setMode has
    // not yet dressed.
    if (!owner || !viewer) return kWhite;
    if (owner->id == viewer->id) return {0, 1, 0, 1};
    switch (DataHelper::getGroupRelation(viewer->id, owner->id)) {
        case CONST::GROUPRELATION::STOPWAR: return {1, 0, 1, 1};
        case CONST::GROUPRELATION::ALLIED: return {0, 1, 1, 1};
        default: return {1, 0, 0, 1};
    }
}

/// Nothing for a city that lies in no province or region.
std::optional<Color> areaColor(const DataCity& city, MINIMAP_BASE_MODE mode) {
    if (mode == MINIMAP_BASE_MODE::MAP_GROUPCOLOR) return style::colorOf(city.group);
    if (!city.zhouInfo) return std::nullopt;
    if (mode == MINIMAP_BASE_MODE::MAP_ZHOU) return colorOf(city.zhouInfo->Color());
    // Only the region mode should get this far, as colorAreas returns before asking for a colour
    // in MAP_NORMAL.
    const DifangInfo* region = Datacenter::getDifangInfo(city.zhouInfo->difangId);
    return region ? std::optional(colorOf(region->Color())) : std::nullopt;
}

/// Null for a damaged picture: the markers are of use without it.
TexturePtr decode(const std::string& uri) {
    try {
        return Misc::base64uri2Texture2D(uri);
    } catch (const std::runtime_error& error) {
        Log::warning("minimap picture: {0}", error.what());
        return nullptr;
    }
}

Vec2 sizeOf(const Texture& texture) { return Vec2(texture.width(), texture.height()); }

// Gives shares from 0 to 1, with y turned over because anchors count upward: on a 200 by 200 map,
// (50, 20) becomes (0.25, 0.9).
Vec2 percentOfMap(GridXY xy) {
    const Vec2 share = Vec2(xy.x, xy.y) / Vec2(MapData::MapWidth(), MapData::MapHeight());
    return {share.x, 1 - share.y};
}

// With both anchors on one point the widget keeps its own size, and its middle stays on the place
// when the map is resized.
void pin(Widget& widget, Vec2 place) { widget.anchors(place, place).pivot({0.5f, 0.5f}); }

template <class Land>
void addLandNames(Widget& layer, const std::vector<const Land*>& lands, float fontSize) {
    for (const Land* land : lands) {
        Label& name = layer.add<Label>("name", land->Name()).fontSize(fontSize).bold();
        pin(name.color(style::kPaper).outline(style::kInk), {land->px, land->py});
    }
}

/// A name's box on the map, in the map's pixels, y upward.
struct Box {
    Vec2 low, high;
    bool overlaps(const Box& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

/// Where a name may stand beside its marker, in order of preference: below, above, right, left; then below
/// or above, beginning or ending at its middle; then off each corner; and then below or above, a little
/// further away. `reach` widens the square about the marker that the name keeps outside.
struct NameSpot {
    Vec2 anchor, pivot;
    float reach = 1;
};
// clang-format off
constexpr NameSpot kNameSpots[] = {
    {{0.5f, 0}, {0.5f, 1}}, {{0.5f, 1}, {0.5f, 0}}, {{1, 0.5f}, {0, 0.5f}}, {{0, 0.5f}, {1, 0.5f}},
    {{0.5f, 0}, {0, 1}},    {{0.5f, 0}, {1, 1}},    {{0.5f, 1}, {0, 0}},    {{0.5f, 1}, {1, 0}},
    {{1, 0}, {0, 1}},       {{0, 0}, {1, 1}},       {{1, 1}, {0, 0}},       {{0, 1}, {1, 0}},
    {{0.5f, 0}, {0.5f, 1}, 1.5f}, {{0.5f, 1}, {0.5f, 0}, 1.5f}};
// clang-format on

Box boxAt(const NameSpot& spot, Vec2 marker, Vec2 name) {
    const float side = kNamesClearSide * spot.reach;
    const Vec2 corner = marker + (spot.anchor - Vec2(0.5f, 0.5f)) * side - spot.pivot * name;
    return {corner, corner + name};
}

float overlap(const Box& one, const Box& other) {
    const Vec2 shared = glm::min(one.high, other.high) - glm::max(one.low, other.low);
    // Each side is cut at zero before multiplying; boxes apart in both directions, by -3 and -4,
    // would otherwise count as sharing 12.
    return std::max(shared.x, 0.f) * std::max(shared.y, 0.f);
}

Box ringAbout(Vec2 marker) {
    const Vec2 half(kNamesClearSide / 2);
    return {marker - half, marker + half};
}

float cityNameSize(std::size_t cities) {
    // Whole sizes from 20 down to 10: 50 cities give 10 + trunc(7.5) = 17, and 200 or more give
    // 10.
    return 10 + std::trunc(10 * std::clamp(1 - static_cast<float>(cities) / 200, 0.f, 1.f));
}

}  // namespace

minimap_unit::minimap_unit(std::string name, const char* symbol, float side)
    : Widget(std::move(name)),
      m_rel_color(add<Picture>("relation", "minimap_ring")),
      m_group_color(add<Picture>("color", "minimap_color")),
      m_base(add<Picture>("symbol", symbol)),
      m_text_name(add<Label>("name")) {
    size(side, side);
    // A negative inset reaches outside the marker, by 4 on each side of a city of 20, so the ring
    // shows around the colour.
    m_rel_color.fill(-side * 0.2f);
    m_group_color.fill();
    m_base.fill(side * 0.14f);
    m_text_name.color(style::kPaper).outline(style::kInk).anchors({0.5f, 0}, {0.5f, 0}).pivot({0.5f, 1});
}

void minimap_unit::updateByGroup(const DataGroup* owner, const DataGroup* myGroup) {
    m_group_color.color(style::colorOf(owner));
    m_rel_color.color(relationColor(owner, myGroup));
}

// The layers are children of the map picture and fill it, so a share of a layer is the same share
// of the map.
minimap::minimap(std::string name)
    : Widget(std::move(name)),
      m_map(add<Picture>("map")),
      m_areas(m_map.add("areas").fill().opacity(kAreaOpacity).passThrough()),
      m_indicators(m_map.add("indicators").fill().passThrough()),
      m_buildings(m_map.add("buildings").fill()),
      m_armies(m_map.add("armies").fill().passThrough()),
      m_difangs(m_map.add("regions").fill()),
      m_zhous(m_map.add("provinces").fill()) {
    m_map.at(Align::Center);
    clean();
}

Vec2 minimap::getBuildingPercentOfMap(const DataBuilding& building) {
    return percentOfMap(building.sheshi->xy);
}

Vec2 minimap::getArmyPercentOfMap(const DataArmy& army) { return percentOfMap(army.cxy); }

void minimap::load(const MapInfo& mapinfo, const std::vector<DataCity*>& citylist,
                   const std::vector<DataStation*>& stationlist,
                   const std::vector<DataHarbour*>& harborlist) {
    clean();
    // An id of 0 stands for the map held in Datacenter.
    const MapInfo& map = mapinfo.id == 0 ? Datacenter::sys_mapinfo : mapinfo;
    // Without a picture the black ground set by clean stays, no areas are added, and m_aspect
    // keeps its value; the markers still follow.
    if (const TexturePtr picture = decode(map.minimap)) {
        m_map.sprite(picture).color(kWhite);
        m_aspect = sizeOf(*picture).x / sizeOf(*picture).y;
        addAreas(map, sizeOf(*picture));
    }
    fitMapWithParent();

    for (const DataStation* gate : stationlist)
        m_unit_station.push_back(addMarker(*gate, "station", kOutpostSide));
    for (const DataHarbour* port : harborlist)
        m_unit_harbor.push_back(addMarker(*port, "harbour", kOutpostSide));
    for (const DataCity* city : citylist) {
        // The markers keep the order of citylist, which indicateCitys relies on.
        minimap_unit& unit = *m_unit_city.emplace_back(addMarker(*city, "city", kCitySide)).unit;
        unit.m_text_name.text(city->Name()).fontSize(cityNameSize(citylist.size())).touchable();
        unit.onClick([this, id = city->id] {
            // Looked up at the click, so OnClick may be set or changed after loading.
            if (OnClick) OnClick(id);
        });
    }
    // New cities may arrive with the map's size unchanged, so the remembered size is forgotten to
    // make the next update spread the names.
    m_namesSpreadFor = {};
    addLandNames(m_difangs, Datacenter::getDifangInfos(), style::kLargeText);
    addLandNames(m_zhous, Datacenter::getZhouInfos(), style::kSmallText);
}

void minimap::addAreas(const MapInfo& mapinfo, Vec2 pictureSize) {
    for (const auto& [cityid, area] : mapinfo.miniareas) {
        const TexturePtr shape = decode(area.minimap);
        if (!shape) continue;
        const Vec2 size = sizeOf(*shape) / pictureSize;
        const Vec2 corner = Vec2(area.off_x, area.off_y) / pictureSize;  // from the top left
        Picture& image = m_areas.add<Picture>("area_" + std::to_string(cityid), shape);
        // Offsets count from the top, anchors from the bottom. In a 400 by 300 picture, an area of
        // 80 by 60 at (100, 30) runs from (0.25, 0.7) to (0.45, 0.9).
        image.anchors({corner.x, 1 - corner.y - size.y}, {corner.x + size.x, 1 - corner.y});
        m_areas_dic[cityid] = &image;
    }
}

minimap::Marker minimap::addMarker(const DataBuilding& building, const std::string& kind, float side) {
    const std::string symbol = "minimap_" + kind;
    auto& unit =
        m_buildings.add<minimap_unit>(kind + "_" + std::to_string(building.id), symbol.c_str(), side);
    unit.updateByGroup(building.group, nullptr);
    pin(unit, getBuildingPercentOfMap(building));
    return {&unit, building.sheshi->id};
}

void minimap::setMode(const DataGroup* myGroup, MINIMAP_BASE_MODE base_mode, int optionbits,
                      const std::vector<DataArmy*>* darmylist) {
    using namespace MINIMAP_OPTION;
    // All the bits asked for must be set: with only CITY on, the symbol shows, but neither its
    // colour nor its ring, which need a second bit as well.
    const auto has = [optionbits](int bits) { return (optionbits & bits) == bits; };
    const auto dress = [&](const std::vector<Marker>& markers, int kind) {
        for (const auto& [unit, sheshiid] : markers) {
            const DataSheshi* sheshi = Datacenter::getSheshi(sheshiid);
            // A sheshi that is no longer found counts as having no owner.
            unit->updateByGroup(sheshi ? sheshi->group : nullptr, myGroup);
            unit->m_base.visible(has(kind));
            unit->m_group_color.visible(has(kind | UNIT_GROUPCOLOR));
            unit->m_rel_color.visible(has(kind | RELATION));
            unit->m_text_name.visible(has(CITYNAME));
        }
    };
    colorAreas(base_mode);
    dress(m_unit_city, CITY);
    dress(m_unit_station, STATION);
    dress(m_unit_harbor, HARBOUR);
    m_armies.visible(has(ARMY));
    // With the option off, the old army markers stay in their hidden layer until the next placing
    // clears them.
    if (darmylist && has(ARMY)) placeArmies(*darmylist, myGroup, has(RELATION));
}

void minimap::colorAreas(MINIMAP_BASE_MODE base_mode) {
    m_difangs.visible(base_mode == MINIMAP_BASE_MODE::MAP_DIFANG);
    m_zhous.visible(base_mode == MINIMAP_BASE_MODE::MAP_ZHOU);
    m_areas.visible(base_mode != MINIMAP_BASE_MODE::MAP_NORMAL);
    // In MAP_NORMAL nothing is left to colour. This is also the path clean takes once the areas
    // are gone.
    if (!m_areas.visible()) return;
    for (const auto& [cityid, image] : m_areas_dic) {
        const DataCity* city = Datacenter::getCity(cityid);
        if (const auto color = city ? areaColor(*city, base_mode) : std::nullopt) image->color(*color);
    }
}

void minimap::placeArmies(const std::vector<DataArmy*>& armies, const DataGroup* myGroup, bool relations) {
    // Built anew each time, so an army that has moved or gone leaves no marker behind.
    m_armies.clear();
    for (const DataArmy* army : armies) {
        auto& unit =
            m_armies.add<minimap_unit>("army_" + std::to_string(army->id), "minimap_army", kArmySide);
        unit.updateByGroup(army->group, myGroup);
        unit.m_rel_color.visible(relations);
        pin(unit, getArmyPercentOfMap(*army));
    }
}

// Takes positions in the city list given to load, not city ids; positions outside that list are
// skipped.
void minimap::indicateCitys(const std::vector<int>& city_idxs) {
    m_indicators.clear();
    // Starts the blink at its brightest, so a new choice is seen at once.
    m_blinking = 0;
    for (const int index : city_idxs) {
        if (index < 0 || index >= std::ssize(m_unit_city)) continue;
        const DataSheshi* city = Datacenter::getSheshi(m_unit_city[index].sheshiid);
        if (!city) continue;
        Widget& indicator = m_indicators.add("indicator").size(kIndicatorSide, kIndicatorSide);
        indicator.add<Picture>("ring", "minimap_ring").color(style::kLacquer).fill();
        // An inset of 6 on each side leaves a dot 12 wide in the ring of 24.
        indicator.add<Picture>("dot", "minimap_color").color(Color::rgb(0xff4a2a)).fill(kIndicatorSide / 4);
        pin(indicator, percentOfMap(city->xy));
    }
}

void minimap::clean() {
    for (Widget* layer : {&m_areas, &m_indicators, &m_buildings, &m_armies, &m_difangs, &m_zhous})
        layer->clear();
    // These lists point at widgets in the buildings layer, so they must be emptied along with it.
    for (auto* markers : {&m_unit_city, &m_unit_station, &m_unit_harbor}) markers->clear();
    m_areas_dic.clear();
    colorAreas(MINIMAP_BASE_MODE::MAP_NORMAL);
    m_map.sprite(SpriteRef::white()).color(kBlack);
}

void minimap::fitMapWithParent() {
    // The largest size of the right shape: a parent of 400 by 300 with an aspect of 2 gives
    // min(400, 600) = 400, so 400 by 200.
    const float fitted = std::min(width(), height() * m_aspect);
    const Vec2 size(fitted, fitted / m_aspect);
    // Called every frame, so an unchanged size must end here, before the resizing and the log
    // line.
    if (size == m_fitted) return;
    m_fitted = size;
    m_map.size(size.x, size.y);
    Log::info("reset minimap:{0},{1},parent:{2},{3}", size.x, size.y, width(), height());
}

// Each name takes the first spot beside its marker that neither another name nor any city's ring holds,
// or else the one that covers least, a ring before a name, so that crowded land stays legible in any
// language, whichever cities blink. A second round lets a name placed early make way for a later one.
void minimap::spreadCityNames() {
    // One square pixel over a ring costs as much as a hundred over another name.
    constexpr float kRingWeight = 100;
    constexpr int kRounds = 2;
    m_namesSpreadFor = m_map.size();
    std::vector<std::pair<minimap_unit*, Vec2>> cities;
    std::vector<Box> rings;
    for (const auto& [unit, sheshiid] : m_unit_city) {
        if (const DataSheshi* sheshi = Datacenter::getSheshi(sheshiid)) {
            // In the map's pixels, because the sizes of names and rings do not scale with the map.
            // This is why a resize calls for a new spread.
            cities.emplace_back(unit, percentOfMap(sheshi->xy) * m_map.size());
            rings.push_back(ringAbout(cities.back().second));
        }
    }
    // An empty box overlaps nothing, so names not yet placed do not hinder the first round.
    std::vector<Box> names(cities.size());  // none yet
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t index = 0; index < cities.size(); ++index) {
            const auto& [unit, marker] = cities[index];
            // Withdraws the name's own box, or in the second round it would shun the place it
            // already holds.
            names[index] = {};
            Label& name = unit->m_text_name;
            const Vec2 extent(name.preferredWidth(), name.preferredHeight());
            const auto covered = [&](const NameSpot& spot) {
                const Box box = boxAt(spot, marker, extent);
                float area = 0;
                // The city's own ring is among these, but every spot lies outside it.
                for (const Box& ring : rings) area += kRingWeight * overlap(box, ring);
                for (const Box& other : names) area += overlap(box, other);
                return area;
            };
            const NameSpot* chosen = &kNameSpots[0];
            float least = covered(*chosen);
            for (const NameSpot& spot : kNameSpots) {
                if (least == 0) break;
                const float area = covered(spot);
                // Strictly less, so that of equal spots the earlier, preferred one stays.
                if (area < least) {
                    chosen = &spot;
                    least = area;
                }
            }
            // The anchor lies on the marker's edge while boxAt measures from its middle, so only
            // the difference is added. Below a city of 20 that is (26 - 20) / 2 = 3, which makes
            // 13 from the middle, as in boxAt.
            const Vec2 outward =
                (chosen->anchor - Vec2(0.5f, 0.5f)) * (kNamesClearSide * chosen->reach - unit->width());
            name.anchors(chosen->anchor, chosen->anchor).pivot(chosen->pivot).position(outward);
            const Box box = boxAt(*chosen, marker, extent);
            // Stored with a margin of 2 all round, so that later names keep that distance; rings
            // get no such margin.
            names[index] = {box.low - Vec2(kNamesGap), box.high + Vec2(kNamesGap)};
        }
    }
}

void minimap::update(float seconds) {
    // Fitted first, so that a resize is noticed by the comparison below in the same frame.
    fitMapWithParent();
    if (m_map.size() != m_namesSpreadFor) spreadCityNames();
    m_blinking = std::fmod(m_blinking + seconds * kBlinksPerSecond, 1.f);
    // Falls from 1 at the start of a blink to 0.45 halfway and rises again, so the rings never
    // vanish wholly.
    m_indicators.opacity(0.45f + 1.1f * std::abs(m_blinking - 0.5f));
}
