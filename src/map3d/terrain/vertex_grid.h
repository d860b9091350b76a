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

    /// The surface that is seen: where the ground sinks below the water, the water.
    engine::Vec3 position(int column, int row) const;
    engine::Vec3 normal(int column, int row) const;
    float heightAt(float x, float z) const { return m_surface.sample(engine::Vec2(x, z) / Config::tilesize); }

    static engine::IVec2 centerOf(GridXY xy) { return onGround(GridToGPos(xy)) / Config::tilesize; }

private:
    void shapeShores(Random& random);
    void raiseMountains(Random& random);

    Field m_heights;
    Field m_surface;
    bool m_hexagonal = false;
};
