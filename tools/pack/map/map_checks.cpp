/*
 * Tests a map that has been read and stops at the first fault, naming the source line to blame.
 * Distances come from one breadth-first search, stepsFrom, which is run with different ideas of an
 * open tile: roads between neighbouring cities stay inside two areas, while the search for cut-off
 * ground may go anywhere passable. The order of the checks matters, since the test that all cities
 * are linked counts on neighbours being mutual, which checkRoads has settled by then.
 */
#include "pack/map/map_checks.h"

#include <algorithm>
#include <optional>

#include "base/format.h"
#include "base/lists.h"
#include "state/map/hex.h"

namespace pack {
namespace {

using CONST::TERRAIN;

constexpr int kFewestPlots = 9;
constexpr int kMostPlots = 25;
constexpr int kLongestRoad = 40;  // an army that marches further arrives with little food
// Real step counts start at 0, so -1 cannot be mistaken for one.
constexpr int kUnreached = -1;

// The steps from `start` to every tile, through the passable tiles that `isOpen` accepts.
template <class IsOpen>
std::vector<int> stepsFrom(const MapSource& map, GridXY start, IsOpen isOpen) {
    // The table also serves as the record of visited tiles. Breadth-first order means that the
    // first number a tile gets is its shortest distance.
    std::vector<int> steps(map.tiles.size(), kUnreached);
    steps[map.indexOf(start)] = 0;
    std::vector<GridXY> queue{start};
    // Runs by index because the queue grows inside the loop, which could leave iterators dangling.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const GridXY from = queue[next];
        for (const GridXY to : MapData::getHexNeighborFixed6(from)) {
            // The bounds come first: with a height of 10, position {0,10} would otherwise be taken
            // for index 10, which is {1,0}.
            if (!map.contains(to) || steps[map.indexOf(to)] != kUnreached) continue;
            if (!map.at(to).passable || !isOpen(to)) continue;
            steps[map.indexOf(to)] = steps[map.indexOf(from)] + 1;
            queue.push_back(to);
        }
    }
    return steps;
}

// The way between two cities as the computer looks for it: inside their two areas, and open to a force that
// has no technology.
std::optional<int> roadLength(const MapSource& map, const Place& from, const Place& to,
                              GridXY closed = GridXY::Invalid) {
    // The start tile itself is never put to this test, but the destination is, so a way exists
    // only if the target city's own tile is open too.
    const int steps = stepsFrom(map, positionOf(from), [&](GridXY xy) {
        const SourceTile& tile = map.at(xy);
        return (tile.area == from.id || tile.area == to.id) && tile.terrain != TERRAIN::QIANTAN &&
               tile.terrain != TERRAIN::XIAOJING && xy != closed;
    })[map.indexOf(positionOf(to))];
    return steps == kUnreached ? std::nullopt : std::optional(steps);
}

// A city takes up its own tile and the six around it, a gate or a harbour just one tile. All of
// them need the right terrain and the area of the city that the place belongs to.
void checkSite(const MapSource& map, const Place& place) {
    std::vector<GridXY> footprint{positionOf(place)};
    if (place.kind == PlaceKind::City)
        for (const GridXY xy : MapData::getHexNeighborFixed6(positionOf(place))) footprint.push_back(xy);

    const TERRAIN ground = place.kind == PlaceKind::City   ? TERRAIN::DUSHI
                           : place.kind == PlaceKind::Gate ? TERRAIN::GUANSUO
                                                           : TERRAIN::GANG;
    for (const GridXY xy : footprint)
        if (!map.contains(xy) || map.at(xy).terrain != ground || map.at(xy).area != place.city)
            place.where.fail(strFormat("tile [{0},{1}] must be {2} and lie in the area of {3}", xy.x, xy.y,
                                       ground, map.places.find(place.city)->key));
}

// Both limits are allowed: 9 and 25 plots pass, 8 and 26 do not.
void checkPlots(const MapSource& map, const Place& city) {
    const auto plots = std::ranges::count_if(
        map.tiles, [&](const SourceTile& tile) { return tile.plot && tile.area == city.id; });
    if (plots < kFewestPlots || plots > kMostPlots)
        city.where.fail(strFormat("its area has {0} plots, not {1} to {2}", plots, kFewestPlots, kMostPlots));
}

void checkRoads(const MapSource& map, const Place& city) {
    for (const int id : city.neighbours) {
        const Place& neighbour = *map.places.find(id);
        // Tested from both ends, before the skip below, so a one-sided entry is found whichever
        // city has the lower id.
        if (!contains(neighbour.neighbours, city.id))
            city.where.fail(neighbour.key + " does not list it as a neighbour in return");
        // Each pair is measured once, from the lower id: cities 2 and 5 are measured when 2 has
        // its turn.
        if (id < city.id) continue;
        const std::optional<int> length = roadLength(map, city, neighbour);
        if (!length) city.where.fail("no way leads to " + neighbour.key + " inside the two cities' areas");
        if (*length > kLongestRoad)
            city.where.fail(
                strFormat("{0} is {1} tiles away, more than {2}", neighbour.key, *length, kLongestRoad));
    }
}

// The list is both the queue and the set of cities reached. It starts at the first city, so there
// must be one.
void checkCitiesAreLinked(const Places& places) {
    std::vector<int> linked{places.cities.front().id};
    for (std::size_t next = 0; next < linked.size(); ++next)
        for (const int id : places.find(linked[next])->neighbours)
            if (!contains(linked, id)) linked.push_back(id);
    for (const Place& city : places.cities)
        if (!contains(linked, city.id))
            city.where.fail("no chain of neighbours links it to " + places.cities.front().key);
}

// The computer knows of a pass or a harbour only if it comes upon it on its way between two cities.
void checkOutpostIsOnARoad(const MapSource& map, const Place& outpost) {
    const Place& city = *map.places.find(outpost.city);
    const bool barsARoad = std::ranges::any_of(city.neighbours, [&](int id) {
        const Place& neighbour = *map.places.find(id);
        // Compares the way with the outpost's tile open and closed. Lengths of 12 and 14 put it on
        // a road, and so does no way at all once it is closed; 12 and 12 mean that another way is
        // as short.
        return roadLength(map, city, neighbour) != roadLength(map, city, neighbour, positionOf(outpost));
    });
    if (!barsARoad)
        outpost.where.fail("every neighbour of " + city.key + " is reached as quickly without crossing it");
}

// Raiders pitch camp on any open tile of an area, so each must be one that an army can get to.
void checkOpenGround(const MapSource& map) {
    const std::vector<int> steps =
        stepsFrom(map, positionOf(map.places.cities.front()), [](GridXY) { return true; });
    for (const GridXY xy : map.positions()) {
        // Impassable tiles may lie in the wilderness or be cut off; the two rules below are for
        // open ground.
        if (!map.at(xy).passable) continue;
        if (map.at(xy).area == 0)
            map.areaRows[xy.y].fail(strFormat("the open tile at x = {0} has no city", xy.x));
        if (steps[map.indexOf(xy)] == kUnreached)
            map.areaRows[xy.y].fail(strFormat("the open tile at x = {0} is cut off from the rest", xy.x));
    }
}

}  // namespace

void checkMap(const MapSource& map) {
    // The checks further down take the first city without asking whether there is one.
    if (map.places.cities.empty()) map.areaRows.front().fail("the map has no city");
    for (const Place* place : map.places.all()) checkSite(map, *place);
    for (const Place& city : map.places.cities) {
        checkPlots(map, city);
        checkRoads(map, city);
    }
    checkCitiesAreLinked(map.places);
    for (const Place* place : map.places.all())
        if (place->kind != PlaceKind::City) checkOutpostIsOnARoad(map, *place);
    checkOpenGround(map);
}

}  // namespace pack
