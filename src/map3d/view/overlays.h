// What lies over the painted ground and changes in play: fog, the realms' colours, the grid and the
// indicators.
#pragma once

#include <span>

#include "engine/core/bounds.h"
#include "engine/gfx/texture.h"
#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

class MapBuilder3D;

class MapOverlays {
public:
    explicit MapOverlays(const MapBuilder3D& terrain);

    /// Shows the fog that the tiles now have.
    void refreshFog();
    /// Recolours the realms of summary mode if a city has changed hands.
    void refreshArealines();

    /// The last `l2` tiles get the second level. Tiles off the map are skipped.
    void EnableIndicator(std::span<const GridXY> tiles, int l2, engine::Color color);
    void DisableIndicator(std::span<const GridXY> tiles);

    void showGrid(bool shown);
    void refreshGridByGroup(const DataGroup* group);

private:
    /// Whether any fog in `fog` reaches the ground within `bounds`, as the ground's shaders read it.
    static bool anyFogNear(const engine::Image& fog, const engine::Bounds& bounds);
    void redrawIndicators(std::span<const GridXY> tiles, engine::Color color);
    void paintRealms();

    const MapBuilder3D& m_terrain;
    std::vector<const TileData*> m_squares;  // the tile of each texel
    engine::TexturePtr m_fogTex;
    engine::TexturePtr m_areaTex;
    std::vector<engine::Color> m_cityColors;
};
