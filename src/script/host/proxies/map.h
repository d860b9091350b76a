// The global "MAP" of scenario scripts: the tiles and the queries of the hexagonal map, the camera, the
// scenario's own 3D objects, words over tiles, tile picking and the map's effects. Without a map view the
// same members work on the records, and what would be seen finishes at once.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"
#include "script/host/proxies/proxy_base.h"
#include "script/host/proxies/value_objects.h"
#include "script/runtime/values/array.h"
#include "state/map/grid_xy.h"

struct TileData;

namespace KELO_STUB {

/// One tile, read live.
class ProxyTile final : public script::ObjectValue {
public:
    explicit ProxyTile(TileData& tile) : ObjectValue(members()), m_tile(&tile) {}
    static const script::MemberTable& members();

    TileData& tile() const { return *m_tile; }

private:
    TileData* m_tile;  // the grid keeps its tiles in place for as long as the map lasts
};

/// A custom 3D object that a script placed. Its transform fails to be reached once the object is gone.
class ProxyMapObject final : public ProxyData {
public:
    ProxyMapObject(engine::NodePtr transform, int objid, std::string name, GridXY xy);
    static const script::MemberTable& members();

    engine::Node& transform(std::string_view action) const;
    void trace(script::Tracer& tracer) override;

private:
    engine::NodePtr m_tr;
    int m_objid;
    std::string m_name;
    script::Ref<ProxyGridXY> m_xy;
    script::Ref<ProxyVector3> m_position, m_scale, m_rotate;
};

class ProxyMap final : public script::ObjectValue {
public:
    /// Over the running game's map as it is now.
    ProxyMap();
    static const script::MemberTable& members();

    void trace(script::Tracer& tracer) override;

private:
    // Tiles and queries (proxy_map.cpp)
    script::Value GetTile(const script::NativeCall& call);
    static script::Value SetFireTurns(const script::NativeCall& call);
    static script::Value GetFireTurns(const script::NativeCall& call);
    static script::Value GetArmy(const script::NativeCall& call);
    static script::Value GetFacility(const script::NativeCall& call);
    static script::Value PathFinding(const script::NativeCall& call);
    static script::Value GetRange(const script::NativeCall& call);
    static script::Value CalcDir(const script::NativeCall& call);
    static script::Value InALine(const script::NativeCall& call);
    static script::Value GetLine(const script::NativeCall& call);
    static script::Value GetRandomFreeXY(const script::NativeCall& call);

    // The camera, objects and words (proxy_map_scene.cpp)
    static script::Value FocusTo(const script::NativeCall& call);
    static script::Value GetFocus(const script::NativeCall& call);
    static script::Value ZoomTo(const script::NativeCall& call);
    static script::Value InScreen(const script::NativeCall& call);
    static script::Value Grid2Pos(const script::NativeCall& call);
    static script::Value BubbleTalk(const script::NativeCall& call);
    static script::Value BubbleText(const script::NativeCall& call);
    script::Value AddMapObject(const script::NativeCall& call);
    script::Value DelMapObject(const script::NativeCall& call);
    script::Value GetMapObject(const script::NativeCall& call);

    // Picking and effects (proxy_map_effects.cpp)
    static script::Value ShowIndicator(const script::NativeCall& call);
    static script::Value CloseIndicator(const script::NativeCall& call);
    static script::Value PlayEffect(const script::NativeCall& call);

    int m_width, m_height;
    std::vector<script::Ref<ProxyTile>> m_cache;  // column after column; empty until a tile is asked for
    script::Ref<script::ArrayObject> m_tiles;     // the same for scripts to read, as columns of cells
    std::map<int, script::Ref<ProxyMapObject>> m_mapobj;
};

/// A tile that the script names, which must be on the map.
GridXY tileOnMap(const script::Value& value);

}  // namespace KELO_STUB
