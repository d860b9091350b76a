/*
 * Paints the map with cairo and returns PNG pictures. A Sheet holds the surface and turns tile
 * units into pixels; the painters add shapes to its current path and then fill or stroke them,
 * which also empties the path. Later layers cover earlier ones, so the order in paintMinimap
 * decides what is seen. Irregularities come from scatter, which depends on nothing but the tile
 * and a salt, so the same map gives the same picture. paintArea uses the same scale and offsets,
 * which makes its shapes fit the minimap.
 */
#include "pack/map/minimap.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numbers>
#include <span>
#include <stdexcept>

#include <cairo.h>

#include "base/lists.h"
#include "state/map/hex.h"

namespace pack {
namespace {

using CONST::TERRAIN;

constexpr int kPixelsPerTile = 5;

constexpr std::uint32_t kSilk = 0xE6D9B2;
constexpr std::uint32_t kInk = 0x3B3226;
constexpr std::uint32_t kSea = 0x7FA5AE;
constexpr std::uint32_t kShallows = 0xB4CDC6;
constexpr std::uint32_t kRiver = 0x6E9DB2;
constexpr std::uint32_t kRoad = 0x9A5B36;
constexpr std::uint32_t kFoliage = 0x5F8256;
constexpr std::uint32_t kSunlitSlope = 0xC9C39B;
constexpr std::uint32_t kShadedSlope = 0x728471;

std::uint32_t washOf(TERRAIN terrain) {
    switch (terrain) {
        case TERRAIN::TUDI: return 0xE0CF9F;
        case TERRAIN::SHADI: return 0xF0DFB0;
        case TERRAIN::HUANGDI: return 0xD6C29A;
        case TERRAIN::SHIDI: return 0xAFC6AC;
        case TERRAIN::DUQUAN: return 0xB7A9B4;
        case TERRAIN::SEN: return 0xA9BC8A;
        case TERRAIN::YA:
        case TERRAIN::XIAOJING: return 0xA9AE8A;
        default: return 0xD0D3A0;
    }
}

struct Point {
    double x = 0;
    double y = 0;
};

// Markers are placed at x / width and y / height, without regard to the stagger, so the tiles are centred
// there.
Point centreOf(GridXY xy) { return {static_cast<double>(xy.x), xy.y + (xy.x & 1 ? 0.25 : -0.25)}; }

// A number from -0.5 to 0.5 that is always the same for a tile.
double scatter(GridXY xy, std::uint32_t salt) {
    // The arithmetic is unsigned on purpose, as its overflow wraps around and is part of the
    // mixing. A different salt for each use keeps a tile's size, offset and lean from moving
    // together.
    std::uint32_t bits = xy.x * 0x9E3779B1u + xy.y * 0x85EBCA77u + salt * 0xC2B2AE3Du;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    // The remainder runs from 0 to 1023, so the result starts at -0.5 and stays just below 0.5.
    return (bits ^ bits >> 13) % 1024 / 1024.0 - 0.5;
}

// A part of the minimap, drawn on in tile units.
class Sheet {
public:
    explicit Sheet(Picture frame)
        : m_frame(std::move(frame)),
          m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_frame.width, m_frame.height),
                    cairo_surface_destroy),
          m_cairo(cairo_create(m_surface.get()), cairo_destroy) {
        // The offset is in pixels and therefore set before the scale. With a left of 40, x = 10
        // lands on pixel 10 * 5 - 40 = 10.
        cairo_translate(pen(), -m_frame.left, -m_frame.top);
        cairo_scale(pen(), kPixelsPerTile, kPixelsPerTile);
        cairo_set_line_cap(pen(), CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(pen(), CAIRO_LINE_JOIN_ROUND);
    }

    // Adds a line to the shape that the next `fill` or `stroke` paints.
    void line(std::span<const Point> points) {
        // Without a new sub-path the first point would be joined to the end of the shape before
        // it.
        cairo_new_sub_path(pen());
        for (const Point& point : points) cairo_line_to(pen(), point.x, point.y);
    }
    void line(std::initializer_list<Point> points) { line(std::span(points)); }

    void disc(Point centre, double radius) {
        // An arc too would otherwise be tied to the previous point by a straight line.
        cairo_new_sub_path(pen());
        cairo_arc(pen(), centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
    }

    void cover(std::uint32_t rgb) {
        dip(rgb, 1);
        cairo_paint(pen());
    }

    void fill(std::uint32_t rgb, double opacity = 1) {
        dip(rgb, opacity);
        cairo_fill(pen());
    }

    // The width is in tile units like everything else: 0.28 comes out as 1.4 pixels.
    void stroke(std::uint32_t rgb, double width, double opacity = 1) {
        dip(rgb, opacity);
        cairo_set_line_width(pen(), width);
        cairo_stroke(pen());
    }

    // Gives the frame away, so it is the last call on a sheet.
    Picture finish() {
        // Cairo delivers the PNG in pieces, and each is added to the string passed as the closure.
        const auto append = [](void* png, const unsigned char* bytes, unsigned count) {
            static_cast<std::string*>(png)->append(bytes, bytes + count);
            return CAIRO_STATUS_SUCCESS;
        };
        const cairo_status_t status =
            cairo_surface_write_to_png_stream(m_surface.get(), append, &m_frame.png);
        if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
        return std::move(m_frame);
    }

private:
    cairo_t* pen() { return m_cairo.get(); }

    void dip(std::uint32_t rgb, double opacity) {
        cairo_set_source_rgba(pen(), (rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                              opacity);
    }

    // The order of these members matters: the surface takes its size from the frame and the
    // context is created on the surface. Destruction runs the other way, context first.
    Picture m_frame;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_cairo;
};

std::vector<GridXY> tilesOf(const MapSource& map, std::initializer_list<TERRAIN> kinds) {
    std::vector<GridXY> tiles = map.positions();
    std::erase_if(tiles, [&](GridXY xy) { return std::ranges::count(kinds, map.at(xy).terrain) == 0; });
    return tiles;
}

// Joins each tile of these kinds to those of them beside it. The joints lie midway between centres, which
// takes the zigzag out of a line that runs across the columns.
void traceNetwork(Sheet& sheet, const MapSource& map, std::initializer_list<TERRAIN> kinds) {
    for (const GridXY xy : tilesOf(map, kinds)) {
        const Point centre = centreOf(xy);
        std::vector<Point> joints;
        for (const GridXY next : MapData::getHexNeighborFixed6(xy))
            if (map.contains(next) && std::ranges::count(kinds, map.at(next).terrain) > 0)
                joints.push_back({(centre.x + centreOf(next).x) / 2, (centre.y + centreOf(next).y) / 2});
        // With exactly two joints the line runs straight from one to the other and leaves out the
        // centre. At an end or a junction the centre is added last and becomes the hub that all
        // joints are tied to. A lone tile has just its centre, and the round caps turn that line
        // of no length into a dot.
        if (joints.size() != 2) joints.push_back(centre);
        for (const Point& joint : joints) sheet.line({joints.back(), joint});
    }
}

void paintGround(Sheet& sheet, const MapSource& map) {
    sheet.cover(kSilk);
    for (const GridXY xy : map.positions()) {
        if (map.at(xy).terrain == TERRAIN::HAI) continue;
        // The radius lies between 1.2 and 2.2 tiles, so discs overlap widely. Each is filled on
        // its own at a quarter opacity, which lets neighbouring colours run into each other.
        sheet.disc(centreOf(xy), 1.7 + scatter(xy, 0));
        sheet.fill(washOf(map.at(xy).terrain), 0.25);
    }
}

// A tile's centre drawn towards its neighbours of the same terrain, which smooths the steps out of a shore.
Point easedCentreOf(const MapSource& map, GridXY xy) {
    Point sum = centreOf(xy);
    int count = 1;
    for (const GridXY next : MapData::getHexNeighborFixed6(xy)) {
        // Positions off the map count as the same terrain, so water is not drawn back from the
        // map's edge. A tile with no like neighbour keeps its own centre.
        if (map.contains(next) && map.at(next).terrain != map.at(xy).terrain) continue;
        sum = {sum.x + centreOf(next).x, sum.y + centreOf(next).y};
        ++count;
    }
    return {sum.x / count, sum.y / count};
}

void paintWater(Sheet& sheet, const MapSource& map) {
    const auto dab = [&](const std::vector<GridXY>& tiles, double radius, std::uint32_t rgb, double opacity) {
        for (const GridXY xy : tiles) {
            sheet.disc(easedCentreOf(map, xy), radius);
            sheet.fill(rgb, opacity);
        }
    };
    const std::vector<GridXY> sea = tilesOf(map, {TERRAIN::HAI});
    const std::vector<GridXY> rivers = tilesOf(map, {TERRAIN::HE});
    // Open sea is judged by six probes, each a neighbour step made three times as long: a step of
    // 1 in x from x = 10 looks at x = 13. Land at any of them rules the tile out, while a probe
    // off the map does not.
    const std::vector<GridXY> openSea = filtered(sea, [&](GridXY xy) {
        constexpr int kOffshore = 3;
        return std::ranges::none_of(MapData::getHexNeighborFixed6({0, 0}), [&](GridXY step) {
            const GridXY there{xy.x + kOffshore * step.x, xy.y + kOffshore * step.y};
            return map.contains(there) && map.at(there).terrain != TERRAIN::HAI;
        });
    });

    traceNetwork(sheet, map, {TERRAIN::CHUAN, TERRAIN::DUSUO, TERRAIN::QIANTAN, TERRAIN::HE});
    sheet.stroke(kRiver, 0.55);
    // This ink reaches 0.2 tiles beyond the shallows painted over it, which leaves a dark rim
    // along the coast. The rivers go in between: they cover the rim at their mouths, and the
    // shallows then cover their ends.
    dab(sea, 1.65, kInk, 0.25);
    dab(rivers, 1, kRiver, 1);
    dab(sea, 1.45, kShallows, 1);
    // The discs are faint but overlap, so the colour deepens where open sea lies all around.
    dab(openSea, 2.6, kSea, 0.14);
}

void paintWoods(Sheet& sheet, const MapSource& map) {
    for (const GridXY xy : tilesOf(map, {TERRAIN::SEN})) {
        const Point centre = centreOf(xy);
        // The blot strays up to 0.35 tiles from the centre each way, with a radius from 0.23 to
        // 0.43.
        sheet.disc({centre.x + scatter(xy, 1) * 0.7, centre.y + scatter(xy, 2) * 0.7},
                   0.33 + scatter(xy, 3) * 0.2);
        sheet.fill(kFoliage, 0.55);
    }
}

void paintPeak(Sheet& sheet, Point foot, double size, double lean) {
    // Smaller y is further up the picture. A size of 1.6 with a lean of 0.5 puts the summit 2
    // tiles above the foot and 0.4 to the east.
    const Point summit{foot.x + lean * size * 0.5, foot.y - size * 1.25};
    const Point west{foot.x - size, foot.y};
    const Point east{foot.x + size, foot.y};
    const Point spur{foot.x - size * 0.1, foot.y + size * 0.25};
    sheet.line({west, summit, spur});
    sheet.fill(kSunlitSlope);
    sheet.line({spur, summit, east});
    sheet.fill(kShadedSlope);
    // The path stays open, so the ink follows both slopes but draws no line along the base.
    sheet.line({west, summit, east});
    sheet.stroke(kInk, 0.13, 0.55);
}

// Peaks are spaced out, stand taller in the heart of a range, and hide those to their north.
void paintMountains(Sheet& sheet, const MapSource& map) {
    std::vector<GridXY> mountains = tilesOf(map, {TERRAIN::YA});
    // From north to south, so that a southern peak is painted over the ones behind it.
    sortAscending(mountains, [](GridXY xy) { return centreOf(xy).y; });
    for (const GridXY xy : mountains) {
        const auto around = std::ranges::count_if(MapData::getHexNeighborFixed6(xy), [&](GridXY next) {
            // The map's edge counts as mountain, so a range that runs off it still has a heart
            // there.
            return !map.contains(next) || map.at(next).terrain == TERRAIN::YA;
        });
        const bool inHeart = around == 6;
        // The left side is spread over 0 to 1, so roughly 27 in 100 tiles get a peak in the heart
        // of a range and 40 in 100 on its fringe, where peaks are smaller.
        if (scatter(xy, 4) + 0.5 > (inHeart ? 0.27 : 0.4)) continue;
        const Point centre = centreOf(xy);
        paintPeak(sheet, {centre.x + scatter(xy, 5) * 0.6, centre.y + 0.6},
                  (inHeart ? 1.6 : 0.95) * (1 + scatter(xy, 6) * 0.5), scatter(xy, 7));
    }
}

// A tile's corners. The side from corner i to corner i + 1 faces its neighbour i.
std::array<Point, 7> cornersOf(GridXY xy) {
    constexpr double kThird = 1.0 / 3;
    const auto [x, y] = centreOf(xy);
    // The first corner is repeated as the seventh, which closes the outline and lets side 5 run
    // from corner 5 to corner 6 without wrapping. The order has to follow that of
    // getHexNeighborFixed6, or paintArea would draw its rim on the wrong sides.
    return {{{x - kThird, y + 0.5},
             {x + kThird, y + 0.5},
             {x + 2 * kThird, y},
             {x + kThird, y - 0.5},
             {x - kThird, y - 0.5},
             {x - 2 * kThird, y},
             {x - kThird, y + 0.5}}};
}

Picture frameAround(const MapSource& map, const std::vector<GridXY>& tiles) {
    // Needs at least one tile, as an empty range has no minimum.
    const auto [west, east] = std::ranges::minmax(tiles, {}, &GridXY::x);
    const auto [north, south] = std::ranges::minmax(tiles, {}, &GridXY::y);
    const int left = std::max(west.x - 1, 0);
    const int top = std::max(north.y - 1, 0);
    // Tiles from x = 4 to x = 6 on a wide map start at left = 3 and end at 7, which makes 4 * 5 =
    // 20 pixels. The limits keep the frame on the minimap.
    return {left * kPixelsPerTile, top * kPixelsPerTile,
            (std::min(east.x + 1, map.width) - left) * kPixelsPerTile,
            (std::min(south.y + 1, map.height) - top) * kPixelsPerTile};
}

}  // namespace

Picture paintMinimap(const MapSource& map) {
    Sheet sheet({.width = map.width * kPixelsPerTile, .height = map.height * kPixelsPerTile});
    paintGround(sheet, map);
    // Woods come before water, so a blot that strays over a shore is covered again; roads come
    // last and stay visible across everything.
    paintWoods(sheet, map);
    paintWater(sheet, map);
    paintMountains(sheet, map);
    traceNetwork(sheet, map,
                 {TERRAIN::ZHUJING, TERRAIN::ZHANDAO, TERRAIN::GUANSUO, TERRAIN::GANG, TERRAIN::DUSHI});
    sheet.stroke(kRoad, 0.28, 0.6);
    return sheet.finish();
}

Picture paintArea(const MapSource& map, int city) {
    const auto isInside = [&](GridXY xy) {
        // The bounds are tested before the tile is read, because the rim below asks about
        // neighbours that may lie off the map. Those and the sea count as outside, so coasts get a
        // rim too.
        return map.contains(xy) && map.at(xy).area == city && map.at(xy).terrain != TERRAIN::HAI;
    };
    const std::vector<GridXY> land = filtered(map.positions(), isInside);

    Sheet sheet(frameAround(map, land));
    // All tiles go into one path and are filled together, so the translucent white is laid on once
    // and shows no seams.
    for (const GridXY xy : land) sheet.line(cornersOf(xy));
    sheet.fill(0xFFFFFF, 0.68);
    for (const GridXY xy : land) {
        const auto corners = cornersOf(xy);
        const auto neighbours = MapData::getHexNeighborFixed6(xy);
        for (std::size_t side = 0; side < neighbours.size(); ++side)
            if (!isInside(neighbours[side])) sheet.line({corners[side], corners[side + 1]});
    }
    // One stroke for the whole rim keeps the overlapping round ends from showing as darker spots.
    sheet.stroke(0x777777, 0.25, 0.85);
    return sheet.finish();
}

}  // namespace pack
