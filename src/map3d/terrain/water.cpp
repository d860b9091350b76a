#include "map3d/terrain/water.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/node.h"
#include "map3d/terrain/terrain_shaders.h"
#include "services/resources/built_in.h"
#include "state/map/map_data.h"

using namespace engine;

namespace {

constexpr float kFrameSeconds = 0.16f;
constexpr float kLift = 0.02f;
constexpr int kCellSteps = 2;   // squares of the vertex grid along a cell of the surface
constexpr int kPieceCells = 2;  // cells along a piece of the surface

bool isAfloat(IVec2 vertex) {
    const IVec2 last = Config::current().worldSize() / Config::tilesize;
    if (vertex.x <= 0 || vertex.y <= 0 || vertex.x >= last.x || vertex.y >= last.y) return false;
    constexpr IVec2 kAround[] = {{0, 0}, {-1, 0}, {0, -1}, {-1, -1}};
    return std::ranges::all_of(
        kAround, [&](IVec2 step) { return MapData::getTile(tileOfQuad(vertex + step))->kindOfWater(); });
}

/// The ripples fade out toward the shore. The surface of a chunk is cut into pieces of a few cells each, so
/// that a new picture of the ripples is drawn again where the water lies, not over all of the chunk.
MeshData surfaceOf(IVec2 chunk) {
    constexpr IVec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    constexpr int kPieceSteps = kPieceCells * kCellSteps;
    MeshData mesh;
    for (int py = 0; py < Config::kChunkSteps; py += kPieceSteps) {
        for (int px = 0; px < Config::kChunkSteps; px += kPieceSteps) {
            for (int y = py; y < std::min(py + kPieceSteps, Config::kChunkSteps); y += kCellSteps) {
                for (int x = px; x < std::min(px + kPieceSteps, Config::kChunkSteps); x += kCellSteps) {
                    std::array<Vertex, 4> cell;
                    for (std::size_t i = 0; i < cell.size(); ++i) {
                        const IVec2 vertex =
                            chunk * Config::kChunkSteps + IVec2(x, y) + kCorners[i] * kCellSteps;
                        cell[i].position = Vec3(vertex.x, 0.f, vertex.y) * Config::tilesize;
                        cell[i].color.a = toByte(isAfloat(vertex));
                    }
                    if (std::ranges::all_of(cell, [](const Vertex& corner) { return corner.color.a == 0; }))
                        continue;
                    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
                    mesh.vertices.insert(mesh.vertices.end(), cell.begin(), cell.end());
                    mesh.joinQuad(first, first + 1, first + 2, first + 3);
                }
            }
            if (mesh.indices.size() > (mesh.pieceEnds.empty() ? 0 : mesh.pieceEnds.back()))
                mesh.pieceEnds.push_back(mesh.indices.size());
        }
    }
    return mesh;
}

}  // namespace

TexturePtr ViewWater::frame(int index) {
    TexturePtr picture = BuiltIn::texture(strFormat("terrain/water_{0}", index));
    if (!picture) return std::make_shared<Texture>(Image(1, 1));
    picture->setOptions({.wrap = Wrap::Repeat});
    return picture;
}

void ViewWater::build(const Config& config) {
    for (const NodePtr& old : std::vector(node().children())) old->destroy();
    m_frames.clear();
    for (int i = 0; i < kFrames; ++i) m_frames.push_back(frame(i));
    m_mat = makeMaterial(TerrainShaders::kWater);
    m_mat->set("_NormalMap", m_frames.front());
    m_frame_idx = 0;
    m_timer = 0.f;

    node().setPosition({0.f, kWaterLevel + kLift, 0.f});
    for (int cx = 0; cx < config.chunks().x; ++cx) {
        for (int cy = 0; cy < config.chunks().y; ++cy) {
            MeshData surface = surfaceOf({cx, cy});
            if (surface.indices.empty()) continue;
            node().addChild("ripples").add<MeshRenderer>(std::make_shared<Mesh>(std::move(surface)), m_mat);
        }
    }
}

// The ripples keep their own time, still screen or not: a new picture as soon as their timer reaches its
// interval, the timer then starting again from 0.
void ViewWater::fixedUpdate(float seconds) {
    m_timer += seconds;
    if (!m_mat || m_timer < kFrameSeconds) return;
    m_timer = 0.f;
    m_frame_idx = (m_frame_idx + 1) % kFrames;
    m_mat->set("_NormalMap", m_frames[static_cast<std::size_t>(m_frame_idx)]);
}
