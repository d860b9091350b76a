/*
 * Shows a list of tiles to choose from and remembers which one was tapped. Showing a list forgets
 * the old choice and listens for map clicks; closing stops listening, removes the tint and hands
 * back the index. The tiles are marked either by the map view's overlays or by quads added in
 * `draw`, and both rely on the second-level tiles standing at the end of the list.
 */
#include "map3d/effects/indicators.h"

#include "base/lists.h"
#include "base/log.h"
#include "base/tasks.h"
#include "engine/render/render_list.h"
#include "map3d/view/map_view.h"
#include "state/map/map_data.h"
#include "state/records/sheshi.h"

using namespace engine;

namespace {

constexpr float kCellLift = 0.05f;
constexpr float kCellHalfSide = GridSize * 0.47f;

Color colorOf(INDICATORTYPE type) {
    switch (type) {
        case INDICATORTYPE::ATTACK: return Color::rgb(0xe03a22);
        case INDICATORTYPE::JIMOU: return Color::rgb(0x9a4ad0);
        case INDICATORTYPE::MOVE_RANGE: return Color::rgb(0x2f8fe8);
        case INDICATORTYPE::MY_SHESHI_RANGE: return Color::rgb(0x38a8d8);
        case INDICATORTYPE::ENEMY_SHESHI_RANGE: return Color::rgb(0xd8542c);
        case INDICATORTYPE::ALLIED_SHESHI_RANGE: return Color::rgb(0x30b070);
        case INDICATORTYPE::SELECT: return Color::rgb(0xffc22e);
        case INDICATORTYPE::PATH: return Color::rgb(0xff8f24);
        case INDICATORTYPE::PREPATH: return Color::rgb(0xfff0b8);
    }
    Log::error("wrong indicator type{0}", static_cast<int>(type));
    return kWhite;
}

}  // namespace

void Indicators::showIndicator(std::span<const GridXY> list, INDICATORTYPE type, int l2) {
    showIndicator(list, colorOf(type), l2);
}

void Indicators::showIndicator(std::span<const GridXY> list, Color color, int l2) {
    SelectdXy.reset();
    SelectedIndicatorIdx = kNone;
    m_indicator_list_main.assign(list.begin(), list.end());
    m_l2_indicator_num = l2;
    m_color = color;
    m_tapHook = MapView3D::Instance->OnMapClicked.connect([this](GridXY xy) { OnGridClick(xy); });
    if (!m_indicator_shader_mode) return;
    // The tapped index refers to the newest list alone, but the tint of earlier lists remains, so
    // their tiles are gathered here for `closeIndicator` to clear together.
    m_tinted.insert(m_tinted.end(), list.begin(), list.end());
    MapView3D::Instance->overlays().EnableIndicator(list, l2, color);
}

void Indicators::showSheshiRange(const DataSheshi& sheshi, INDICATORTYPE type) {
    // The order matters: `range2` must come last, because its size is passed as the number of
    // second-level tiles.
    std::vector<GridXY> tiles = sheshi.range1;
    tiles.insert(tiles.end(), sheshi.range2.begin(), sheshi.range2.end());
    showIndicator(tiles, type, countOf(sheshi.range2));
}

void Indicators::OnGridClick(GridXY xy) {
    // A tap outside the list leaves the earlier index standing, while the tapped place below is
    // replaced by each tap.
    if (const int index = indexOf(m_indicator_list_main, xy); index >= 0) SelectedIndicatorIdx = index;
    SelectdXy = xy;
}

int Indicators::closeIndicator() {
    m_tapHook.reset();
    // The map view may be gone by the time of closing; the lists and the choice are reset all the
    // same.
    if (MapView3D::Instance) MapView3D::Instance->overlays().DisableIndicator(m_tinted);
    m_tinted.clear();
    m_indicator_list_main.clear();
    return std::exchange(SelectedIndicatorIdx, kNone);
}

void Indicators::fixedUpdate(float /*seconds*/) {
    // A triangle wave of two seconds: 0 at 0 s, 1 at 1 s, 0.5 at 1.5 s and back to 0 at 2 s.
    m_pulse = 1.f - std::abs(static_cast<float>(std::fmod(tasks::now(), 2.0)) - 1.f);
}

void Indicators::draw(RenderList& list) const {
    if (m_indicator_shader_mode) return;
    constexpr Vec3 kRight{kCellHalfSide, 0.f, 0.f};
    constexpr Vec3 kAhead{0.f, 0.f, kCellHalfSide};
    const int firstLevel = countOf(m_indicator_list_main) - m_l2_indicator_num;
    int index = 0;
    for (const GridXY xy : m_indicator_list_main) {
        // With ten tiles and four of the second level, indices 0 to 5 fade between the colour's
        // own alpha and 0.5, and 6 to 9 between 0.5 and nothing. The index advances before the
        // check for a missing tile, so a skipped tile does not shift the levels of those after it.
        const float alpha =
            index++ < firstLevel ? std::lerp(m_color.a, 0.5f, m_pulse) : std::lerp(0.5f, 0.f, m_pulse);
        const TileData* tile = MapData::getTile(xy);
        if (!tile) continue;
        // On water the cell lies at the water level; the small lift keeps it off the surface
        // beneath.
        const Vec3 center = GridToGPos(xy, (tile->kindOfWater() ? kWaterLevel : 0.f) + kCellLift);
        list.addTriangles(*plainMaterial("decal"), nullptr, center)
            .addQuad({center - kRight - kAhead, center - kRight + kAhead, center + kRight + kAhead,
                      center + kRight - kAhead},
                     {0.f, 0.f, 1.f, 1.f}, m_color.withAlpha(alpha));
    }
}
