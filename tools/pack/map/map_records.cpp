/*
 * Turns the checked map into the records that are packed: the tiles as Base64 text with their
 * pictures, and the provinces and regions with their label positions. The pictures come from the
 * minimap painter and are embedded as data URIs. Provinces are stored before regions, because a
 * region finds its cities through the province records already in the DataFix.
 */
#include "pack/map/map_records.h"

#include <algorithm>

#include "base/codec.h"
#include "base/lists.h"
#include "pack/map/minimap.h"

namespace pack {
namespace {

constexpr char kPlotFlag = 2;

// Three bytes a tile, in the order of `tiles`: with a height of 10, tile {2,3} has index 23 and
// starts at byte 69. The area has a single byte, so a city's id must not go beyond 255.
std::string tileBytes(const MapSource& map) {
    std::string bytes;
    for (const SourceTile& tile : map.tiles) {
        bytes += tile.plot ? kPlotFlag : '\0';
        bytes += static_cast<char>(tile.terrain);
        bytes += static_cast<char>(tile.area);
    }
    return bytes;
}

std::string dataUri(const Picture& picture) {
    return "data:image/png;base64," + Misc::Base64Encode(picture.png);
}

// Fills in what regions and provinces have in common. Labels are placed in fractions from the lower left
// corner.
template <class Info>
Info territoryRecord(const Territory& territory, const std::vector<Place>& cities, const MapSource& map,
                     Phrasebook& phrases) {
    Info info{
        .id = territory.id, .name = phrases.add(territory.names, territory.where), .color = territory.color};
    for (const Place& city : cities) {
        // Each city adds its share of the average: on a map 100 wide, cities at x = 20 and x = 40
        // give 0.1 + 0.2 = 0.3. The y below is turned over, as rows count from the top: row 25 of
        // 100 becomes 0.75.
        info.px += static_cast<float>(city.x) / map.width / cities.size();
        info.py += static_cast<float>(map.height - city.y) / map.height / cities.size();
    }
    return info;
}

std::vector<int> borderingProvinces(const std::vector<Place>& cities, const Places& places) {
    std::vector<int> provinces;
    for (const Place& city : cities) {
        for (const int id : city.neighbours) {
            const int province = places.find(id)->province;
            if (province != city.province && !contains(provinces, province)) provinces.push_back(province);
        }
    }
    // Sorting makes the list independent of the order in which the cities name their neighbours.
    std::ranges::sort(provinces);
    return provinces;
}

}  // namespace

MapInfo mapRecord(const MapSource& map) {
    MapInfo info;
    info.width = map.width;
    info.height = map.height;
    info.data = Misc::Base64Encode(tileBytes(map));
    // The digest is of the Base64 text, not of the raw tile bytes, so the text has to be in place
    // first.
    info.md5_of_data = MD5Helper::GetMD5(info.data);

    const Picture overview = paintMinimap(map);
    info.minimap = dataUri(overview);
    info.size_w = overview.width;
    info.size_h = overview.height;
    for (const Place& city : map.places.cities) {
        const Picture area = paintArea(map, city.id);
        // The offsets are pixels on the minimap, which is where the area's picture is to be laid.
        info.miniareas.set(city.id, {area.left, area.top, area.width, area.height, dataUri(area)});
    }
    return info;
}

void addTerritories(DataFix& fix, const MapSource& map, Phrasebook& phrases) {
    const Places& places = map.places;
    for (const Territory& province : places.provinces) {
        const auto cities =
            filtered(places.cities, [&](const Place& city) { return city.province == province.id; });
        auto info = territoryRecord<ZhouInfo>(province, cities, map, phrases);
        info.detail = phrases.add(province.detail, province.where);
        info.difangId = province.region;
        info.nbrIdList = borderingProvinces(cities, places);
        fix.zhou.set(province.id, info);
    }
    for (const Territory& region : places.regions) {
        const auto cities = filtered(places.cities, [&](const Place& city) {
            return fix.zhou.at(city.province).difangId == region.id;
        });
        fix.difang.set(region.id, territoryRecord<DifangInfo>(region, cities, map, phrases));
    }
}

}  // namespace pack
