/*
 * Builds a grid in the xz plane, raised by the brightness of a picture. SetTerrain runs the whole
 * chain: Init stores the measures and replaces the child node, heightAt samples the picture for
 * each point, and DrawMesh makes a mesh of the three arrays and hangs it on that node. A new
 * height map or material assigned later is therefore read only by the next SetTerrain.
 */
#include "devtools/terrain_manager.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/node.h"

using namespace engine;

namespace {

constexpr const char* kLitShader = "model";

// A pixel of the map; u or v of 1 falls on the last one rather than past the edge.
int pixelIndex(float fraction, int side) {
    return std::clamp(static_cast<int>(std::floor(fraction * static_cast<float>(side))), 0, side - 1);
}

}  // namespace

void TerrainManager::SetTerrain(float width, float height, int segmentsX, int segmentsY, float min,
                                float max) {
    // Comes before the points, because heightAt scales by the unitH that is set here.
    Init(width, height, segmentsX, segmentsY, min, max);
    // A row of n cells has n + 1 points, so 200 by 200 cells take 201 * 201 = 40401 points.
    const int perRow = segmentsX + 1;
    vertives.clear();
    uvs.clear();
    triangles.clear();
    for (int r = 0; r <= segmentsY; ++r) {
        for (int c = 0; c <= segmentsX; ++c) {
            const Vec2 uv{static_cast<float>(c) / static_cast<float>(segmentsX),
                          static_cast<float>(r) / static_cast<float>(segmentsY)};
            uvs.push_back(uv);
            vertives.push_back({width / static_cast<float>(segmentsX) * static_cast<float>(c), heightAt(uv),
                                height / static_cast<float>(segmentsY) * static_cast<float>(r)});
        }
    }
    for (int r = 0; r < segmentsY; ++r) {
        for (int c = 0; c < segmentsX; ++c) {
            const auto at = [&](int row, int column) {
                return static_cast<std::uint32_t>(row * perRow + column);
            };
            // Both triangles wind so that their normals point up, towards +y, and share the
            // diagonal. With 200 cells a row, the first cell gives 0, 202, 1 and 0, 201, 202.
            triangles.insert(triangles.end(), {at(r, c), at(r + 1, c + 1), at(r, c + 1)});
            triangles.insert(triangles.end(), {at(r, c), at(r + 1, c), at(r + 1, c + 1)});
        }
    }
    DrawMesh();
}

void TerrainManager::SetPos(Vec3 position) {
    if (!terrain) SetTerrain();
    // The position belongs to the child node, which the next SetTerrain replaces.
    terrain->setPosition(position);
}

void TerrainManager::Init(float width, float height, int segmentsX, int segmentsY, float min, float max) {
    size = {width, height};
    segment = {segmentsX, segmentsY};
    minHeight = min;
    maxHeight = max;
    unitH = max - min;
    if (terrain) terrain->destroy();
    terrain = &node().addChild("plane");
}

float TerrainManager::heightAt(Vec2 uv) const {
    if (!heightMap || heightMap->empty()) return 0;
    const Color32 pixel =
        heightMap->pixel(pixelIndex(uv.x, heightMap->width()), pixelIndex(uv.y, heightMap->height()));
    // The weights add up to 1, so a grey pixel counts by its own value: 51 of 255 gives a fifth of
    // unitH.
    return unitH * (0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b) / 255.f;
}

void TerrainManager::DrawMesh() {
    MaterialPtr material = diffuseMap;
    if (!material) {
        Log::warning("No material,Create diffuse!!");
        material = makeMaterial(kLitShader);
    }
    if (!heightMap) Log::warning("No heightMap!!!");
    MeshData data;
    for (std::size_t i = 0; i < vertives.size(); ++i)
        data.vertices.push_back({.position = vertives[i], .uv = uvs[i]});
    data.indices = triangles;
    data.computeNormals();
    terrain->add<MeshRenderer>(std::make_shared<Mesh>(std::move(data)), material);
}
