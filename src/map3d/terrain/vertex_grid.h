// The terrain's shape: one grid of vertices over the whole map, two steps to a tile.
#pragma once

#include "map3d/map_geometry.h"
#include "map3d/terrain/field.h"

class Random;

class VertexGrid {
public:
    VertexGrid() = default;

    /// Shapes the running game's map: water sinks, plains stay level and mountains rise.
    /// With `hexagonal`, the side vertices of each tile move so that it reads as a hexagon.
    static VertexGrid buildMesh(const Config& config, bool hexagonal, Random& random);

    const Field& heights() const { return m_heights; }

    engine::Vec3 position(int column, int row) const;
    engine::Vec3 normal(int column, int row) const;
    /// Where things stand: where the ground sinks below the water, the water.
    float heightAt(float x, float z) const {
        return m_standing.sample(engine::Vec2(x, z) / Config::tilesize);
    }

    static engine::IVec2 centerOf(GridXY xy) { return onGround(GridToGPos(xy)) / Config::tilesize; }

private:
    /// Water sinks, plains stay level, and the vertices between terrains take a random height.
    void SmoothHeightV1(Random& random);
    /// Hills follow a smooth fractal noise.
    void SmoothHeightV3(const Config& config);

    Field m_heights;
    Field m_standing;
    bool m_hexagonal = false;
};
