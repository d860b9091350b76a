// A grid mesh raised by a height map, for trying terrain out in a scene of one's own.
#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

class TerrainManager : public engine::Component {
public:
    /// 4096 by 4096 units in 200 by 200 cells, heights from -10 to 10.
    void SetTerrain(float width = 4096, float height = 4096, int segmentsX = 200, int segmentsY = 200,
                    float min = -10, float max = 10);
    /// Builds the default terrain if there is none, and moves it there.
    void SetPos(engine::Vec3 position);

    engine::MaterialPtr diffuseMap;
    std::optional<engine::Image> heightMap;
    float minHeight = -10;
    float maxHeight = 10;
    float unitH = 20;

    // As last built: points row by row, and two triangles a cell.
    std::vector<engine::Vec3> vertives;
    std::vector<engine::Vec2> uvs;
    std::vector<std::uint32_t> triangles;

protected:
    void onCreate() override { SetTerrain(); }

private:
    void Init(float width, float height, int segmentsX, int segmentsY, float min, float max);
    float heightAt(engine::Vec2 uv) const;
    void DrawMesh();

    engine::Node* terrain = nullptr;
    engine::Vec2 size{0.f};
    engine::IVec2 segment{0};
};
