// The map object's table of members, its tiles and its queries.
#include "script/host/proxies/map.h"

#include <algorithm>

#include "base/random.h"
#include "rules/field/fires.h"
#include "script/host/proxies/map_links.h"
#include "script/host/proxies/value_objects.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/map/paths.h"
#include "state/map/ranges.h"
#include "state/records/army.h"
#include "state/records/place_info.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

using namespace script;

namespace KELO_STUB {
namespace {

// The upper limit for terrainOf. A terrain added to the enumeration after this one would be
// refused until the limit is moved.
constexpr int kLastTerrain = static_cast<int>(CONST::TERRAIN::XIAOJING);

/// A terrain that has a rule, without which no army could reckon its moves.
CONST::TERRAIN terrainOf(const Value& value) {
    const int kind = toInteger(value);
    const auto terrain = static_cast<CONST::TERRAIN>(kind);
    // The range is tested first, so getDixingInfo is never asked about a number outside it. A kind
    // within the range is still refused when it has no rule record.
    if (kind < 0 || kind > kLastTerrain || !Datacenter::getDixingInfo(terrain))
        throw HostError("MAP: there is no terrain of kind " + std::to_string(kind));
    return terrain;
}

ObjectValue& optionsOf(const Value& value, const char* method) {
    auto* options = value.as<ObjectValue>();
    // Anything that is not an object gives a null pointer here; `method` serves only to name the
    // culprit in the message.
    if (!options) throw HostError(std::string("MAP.") + method + ": the options must be an object");
    return *options;
}

GridXY tileIn(ObjectValue& options, const char* key) {
    // Only the object's own property counts, not an inherited one. A missing or plain value is
    // caught here, so the error can name the option instead of complaining about coordinates.
    const Value value = options.GetOwnProperty(key);
    if (!value.as<ObjectValue>()) throw HostError(std::string("MAP: the option ") + key + " must be a tile");
    return tileOnMap(value);
}

CONST::MAP_DIR directionOf(const Value& value) {
    const int dir = toInteger(value);
    // Both ends are allowed. The test relies on UP being the lowest and RIGHT_UP the highest
    // direction in the enumeration.
    if (dir < static_cast<int>(CONST::MAP_DIR::UP) || dir > static_cast<int>(CONST::MAP_DIR::RIGHT_UP))
        throw HostError("MAP: there is no direction " + std::to_string(dir));
    return static_cast<CONST::MAP_DIR>(dir);
}

bool isFree(const TileData& tile, std::uint32_t terrainMask) {
    // Bit n of the mask stands for terrain n: a mask of 5, binary 101, admits terrains 0 and 2.
    // The remainder keeps the shift within the 32 bits of the mask.
    const std::uint32_t bit = 1u << (static_cast<unsigned>(tile.terrain) % 32);
    return (terrainMask & bit) != 0 && !tile.dev && tile.fired <= 0 && tile.armyid == 0 && tile.sheshiid == 0;
}

}  // namespace

// The methods below dereference the result of getTile without a test of their own, and rely on
// this check having thrown for a tile off the map.
GridXY tileOnMap(const Value& value) {
    const GridXY xy = ProxyHelper::JsObj2Gridxy(value);
    if (!MapData::inMap(xy)) throw HostError("MAP: the tile " + xy.ToString() + " is off the map");
    return xy;
}

// ---- Tiles

const MemberTable& ProxyTile::members() {
    using Member = MembersOf<ProxyTile>;
    static const MemberTable table{
        Member::property(
            "terrain", [](ProxyTile& self) { return static_cast<int>(self.tile().terrain); },
            [](ProxyTile& self, const Value& value) {
                // Throws before anything is written, so a refused kind leaves the tile as it was.
                // The kind and its rule record must change together, or the tile would follow the
                // rules of its old terrain.
                const CONST::TERRAIN terrain = terrainOf(value);
                self.tile().terrain = terrain;
                self.tile().dixingInfo = Datacenter::getDixingInfo(terrain);
            }),
        Member::property("area", [](ProxyTile& self) { return self.tile().cityid; }),
        Member::property("dev", [](ProxyTile& self) { return self.tile().dev; }),
        Member::property("movable", [](ProxyTile& self) { return self.tile().passable(); }),
        Member::property("armyid", [](ProxyTile& self) { return self.tile().armyid; }),
        Member::property("facilityid", [](ProxyTile& self) { return self.tile().sheshiid; }),
    };
    return table;
}

// ---- The map

const MemberTable& ProxyMap::members() {
    using Member = MembersOf<ProxyMap>;
    // Adapts a static function, which needs only the call, to the table's form, which also passes
    // the map object. Methods that use the map's own state, such as GetTile, are registered
    // directly instead.
    auto method = [](Name name, Value (*body)(const NativeCall&)) {
        return Member::method(std::move(name),
                              [body](ProxyMap&, const NativeCall& call) { return body(call); });
    };
    // The same adapter for the methods registered as waiting ones. Which of the two helpers a name
    // goes through is decided only in the table below.
    auto waiting = [](Name name, Value (*body)(const NativeCall&)) {
        return Member::waitingMethod(std::move(name),
                                     [body](ProxyMap&, const NativeCall& call) { return body(call); });
    };
    // Script names need not match the C++ ones: `InOneLine` runs InALine. `Width` and `Height` ask
    // MapData at each read, while the tile cache keeps the size the map had when this object was
    // made.
    static const MemberTable table{
        Member::method("GetTile", &ProxyMap::GetTile),
        waiting("FocusTo", &ProxyMap::FocusTo),
        method("GetFocus", &ProxyMap::GetFocus),
        method("ZoomTo", &ProxyMap::ZoomTo),
        method("InScreen", &ProxyMap::InScreen),
        method("Grid2Pos", &ProxyMap::Grid2Pos),
        method("SetFireTurns", &ProxyMap::SetFireTurns),
        method("GetFireTurns", &ProxyMap::GetFireTurns),
        method("GetArmy", &ProxyMap::GetArmy),
        method("GetFacility", &ProxyMap::GetFacility),
        waiting("BubbleTalk", &ProxyMap::BubbleTalk),
        waiting("BubbleText", &ProxyMap::BubbleText),
        method("PathFinding", &ProxyMap::PathFinding),
        method("GetRange", &ProxyMap::GetRange),
        waiting("ShowIndicator", &ProxyMap::ShowIndicator),
        method("CloseIndicator", &ProxyMap::CloseIndicator),
        method("CalcDir", &ProxyMap::CalcDir),
        method("InOneLine", &ProxyMap::InALine),
        method("GetLine", &ProxyMap::GetLine),
        Member::method("AddMapObject", &ProxyMap::AddMapObject),
        Member::method("DelMapObject", &ProxyMap::DelMapObject),
        Member::method("GetMapObject", &ProxyMap::GetMapObject),
        waiting("PlayEffect", &ProxyMap::PlayEffect),
        method("GetRandomFreeXY", &ProxyMap::GetRandomFreeXY),
        Member::property("Width", [](ProxyMap&) { return MapData::MapWidth(); }),
        Member::property("Height", [](ProxyMap&) { return MapData::MapHeight(); }),
        Member::property("tiles", [](ProxyMap& self) { return self.m_tiles; }),
    };
    return table;
}

// The cache is sized from the width and height, so the class must declare those two before it.
// Both are widened before the multiplication, so the product is not reckoned in int. A map of 200
// by 200 gets 40,000 entries, all null at first.
ProxyMap::ProxyMap()
    : ObjectValue(members()),
      m_width(MapData::MapWidth()),
      m_height(MapData::MapHeight()),
      m_cache(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)),
      m_tiles(make<ArrayObject>()) {
    // `tiles` is indexed by x and then y. The columns get their full length now but no tile
    // proxies; GetTile puts each one in when it is first asked for.
    for (int x = 0; x < m_width; ++x) {
        auto column = make<ArrayObject>();
        column->SetLength(m_height);
        m_tiles->Add(column);
    }
}

void ProxyMap::trace(Tracer& tracer) {
    ObjectValue::trace(tracer);
    tracer(m_tiles);
    // The cache is traced apart from `tiles`, because a script may have removed or replaced
    // entries there. Many cache entries can still be null.
    for (Ref<ProxyTile>& tile : m_cache) tracer(tile);
    for (auto& [id, object] : m_mapobj) tracer(object);
}

Value ProxyMap::GetTile(const NativeCall& call) {
    const GridXY xy = ProxyHelper::JsObj2Gridxy(call.args[0]);
    // Tested against the stored size as well as the current map, because the stored size is what
    // bounds the index into the cache.
    if (xy.x < 0 || xy.x >= m_width || xy.y < 0 || xy.y >= m_height || !MapData::inMap(xy))
        throw HostError("MAP.GetTile: the tile " + xy.ToString() + " is off the map");
    // Tiles lie column by column: with a height of 100, the tile at x 3, y 7 has index 3 * 100 + 7
    // = 307.
    const std::size_t at =
        static_cast<std::size_t>(xy.x) * static_cast<std::size_t>(m_height) + static_cast<std::size_t>(xy.y);
    // A reference, so that the assignment below fills the cache itself. Later calls for the same
    // tile then return the same object, along with whatever a script has attached to it.
    Ref<ProxyTile>& tile = m_cache[at];
    if (!tile) {
        tile = make<ProxyTile>(*MapData::getTile(xy));
        // What a script did to `tiles` is its own affair.
        if (ArrayObject* column = asArray(m_tiles->At(xy.x)); column && xy.y < column->Length())
            column->Set(xy.y, tile);
    }
    return tile;
}

// ---- Fire, armies and facilities

Value ProxyMap::SetFireTurns(const NativeCall& call) {
    const GridXY xy = tileOnMap(call.args[0]);
    // Negative turns count as 0: a script that passes -3 gets the same as one that passes 0.
    LogicHelper::setFire(xy, std::max(toInteger(call.args[1]), 0));
    return {};
}

Value ProxyMap::GetFireTurns(const NativeCall& call) {
    return MapData::getTile(tileOnMap(call.args[0]))->fired;
}

Value ProxyMap::GetArmy(const NativeCall& call) {
    const int armyid = MapData::getTile(tileOnMap(call.args[0]))->armyid;
    // Army id 0 marks a tile with no army and is not looked up. An id that no army answers to
    // gives the script the same empty value.
    DataArmy* army = armyid != 0 ? Datacenter::getArmy(armyid) : nullptr;
    if (!army) return {};
    return MapLinks::newArmyObject(*army);
}

Value ProxyMap::GetFacility(const NativeCall& call) {
    const int sheshiid = MapData::getTile(tileOnMap(call.args[0]))->sheshiid;
    // Id 0 means that no facility stands here, so storyFacility is asked only for a real id.
    if (sheshiid == 0) return {};
    return MapLinks::storyFacility(sheshiid);
}

// ---- Paths, ranges and lines

Value ProxyMap::PathFinding(const NativeCall& call) {
    ObjectValue& options = optionsOf(call.args[0], "PathFinding");
    const std::optional<TilePath> path =
        MapData::calcL2Path({.source = tileIn(options, "from"), .dest = tileIn(options, "to")});
    // A missing path is an error for the script, not an empty list, so a script that is unsure of
    // the way must be ready to catch it.
    if (!path) throw HostError("MAP.PathFinding: there is no way there");
    return ProxyHelper::XYList2JsArray(*path);
}

Value ProxyMap::GetRange(const NativeCall& call) {
    ObjectValue& options = optionsOf(call.args[0], "GetRange");
    const GridXY from = tileIn(options, "from");
    // Beyond the map's size a radius reaches no further tile.
    const int reach = MapData::MapWidth() + MapData::MapHeight();
    const int most = std::min(toInteger(options.GetOwnProperty("max_radius")), reach);
    // The limit is one higher than for the largest radius, so that a least radius beyond the map
    // stays above it. On a map of 100 by 100, asking for 500 to 500 gives a least of 201 and a
    // most of 200; with equal limits it would become 200 to 200.
    const int least = std::min(toInteger(options.GetOwnProperty("min_radius")), reach + 1);
    return ProxyHelper::XYList2JsArray(MapData::getRangeCrossEx(from, most, least));
}

// Only the two coordinates are compared, so they need not lie on the map.
Value ProxyMap::CalcDir(const NativeCall& call) {
    const GridXY from = ProxyHelper::JsObj2Gridxy(call.args[0]), to = ProxyHelper::JsObj2Gridxy(call.args[1]);
    return static_cast<int>(MapData::calcGridDir(from, to));
}

Value ProxyMap::InALine(const NativeCall& call) {
    return MapData::inOneLine(tileOnMap(call.args[0]), tileOnMap(call.args[1]));
}

Value ProxyMap::GetLine(const NativeCall& call) {
    const GridXY from = tileOnMap(call.args[0]);
    const CONST::MAP_DIR dir = directionOf(call.args[1]);
    // A straight line leaves the map within that many steps, so the limit spares the work of a
    // huge count without shortening the result.
    const int count = std::min(toInteger(call.args[2]), MapData::MapWidth() + MapData::MapHeight());
    return ProxyHelper::XYList2JsArray(MapData::crossGridDir(from, dir, count));
}

Value ProxyMap::GetRandomFreeXY(const NativeCall& call) {
    const int cityid = toInteger(call.args[0]);
    // The conversion keeps the bits, so a script can pass -1 to set all 32 and admit every
    // terrain.
    const auto terrainMask = static_cast<std::uint32_t>(toInteger(call.args[1]));
    const std::vector<GridXY>& area = MapData::getCityXyList(cityid);
    // An empty area alone is no error, since a city may have no tiles; only when no such city
    // exists does the script get one.
    if (area.empty() && !Datacenter::getCity(cityid))
        throw HostError("MAP.GetRandomFreeXY: there is no city " + std::to_string(cityid));
    std::vector<GridXY> free;
    for (GridXY xy : area)
        if (isFree(*MapData::getTile(xy), terrainMask)) free.push_back(xy);
    // Returning here keeps an empty list from the random choice. The script gets an empty value
    // when the area has no free tile of the wanted terrains.
    if (free.empty()) return {};
    return make<ProxyGridXY>(DataHelper::randomOneInList(free));
}

}  // namespace KELO_STUB
