/*
 * Holds what one terrain chunk draws: its ground mesh, the material with its painted picture, a
 * small status texture and the merged trees. The status texture has one texel per tile, red for
 * the movement grid and blue for indicators. Flags for grid, indicators and fog together choose
 * the shader, so each setter ends in chooseShader. Trees are built when the chunk comes into view
 * and dropped when it leaves.
 */
#include "map3d/terrain/chunk_view.h"

#include "engine/render/render_list.h"
#include "map3d/terrain/season_brush.h"
#include "map3d/terrain/terrain_shaders.h"
#include "state/map/map_data.h"
#include "state/map/movement.h"

using namespace engine;

namespace {

constexpr float kPaintedMargin = 1.f;
constexpr int kStandSide = 4;  // tiles; trees are merged in stands, so that those out of view are skipped

}  // namespace

// The status texture is sampled without filtering, so that one tile's marks do not bleed into the
// next.
ViewMapChunk::ViewMapChunk(IVec2 chunk, MeshData ground)
    : m_chunk(chunk),
      m_ground(std::make_shared<Mesh>(std::move(ground))),
      m_material(makeMaterial(TerrainShaders::kBaked)),
      m_statusTex(std::make_shared<Texture>(Image(Config::chunk_size, Config::chunk_size),
                                            TextureOptions{.filter = Filter::Nearest})) {
    m_ground->releaseDataAfterUpload();
    m_material->set("_Status", m_statusTex);
    m_material->set("_indcol", kWhite);
    setPicture(nullptr, paintedArea());
}

Rect ViewMapChunk::paintedArea() const {
    // Chunk (1, 0) starts at (32, 0) and covers 32 by 33 units; with the margin that is (31, -1)
    // to (65, 34).
    const Vec2 low = Vec2(m_chunk * Config::kChunkSteps) * Config::tilesize;
    const Vec2 size = Vec2(Config::kChunkSteps, Config::kChunkSteps + 1) * Config::tilesize;
    return Rect::between(low - kPaintedMargin, low + size + kPaintedMargin);
}

void ViewMapChunk::setPicture(TexturePtr picture, const Rect& area) {
    m_picture = std::move(picture);
    m_material->set("_MainTex", m_picture);
    m_material->set("_Area", areaUniform(area));
}

// Leaves m_picture alone, so that OnChunkVisible can put the ordinary picture back when the chunk
// goes out of view.
void ViewMapChunk::setCloseUp(TexturePtr picture) { m_material->set("_MainTex", std::move(picture)); }

void ViewMapChunk::setDirectMaterial(MaterialPtr material) {
    // The new material must take over the status texture and indicator colour before it replaces
    // the old one, from which the colour is read.
    material->set("_Status", m_statusTex);
    material->set("_indcol", m_material->get<Color>("_indcol"));
    m_material = std::move(material);
    setPicture(nullptr, paintedArea());
}

void ViewMapChunk::refreshStatus(std::uint8_t Color32::* channel,
                                 const std::function<float(const TileData&)>& valueOf) {
    Image& status = m_statusTex->edit();
    for (int row = 0; row < Config::chunk_size; ++row) {
        for (int column = 0; column < Config::chunk_size; ++column) {
            const TileData* tile = MapData::getTile(tileOfChunk(m_chunk, {column, row}));
            // The texel is read first and one channel changed, so that grid and indicators do not
            // erase each other. Tiles off the map get 0.
            Color32 texel = status.pixel(column, row);
            texel.*channel = tile ? toByte(valueOf(*tile)) : 0;
            status.setPixel(column, row, texel);
        }
    }
}

void ViewMapChunk::RefreshGrid(const DataGroup* group) {
    // Without a group the whole channel becomes 0, which clears the grid.
    refreshStatus(&Color32::r, [&](const TileData& tile) { return group && MapData::Movable(tile, group); });
}

void ViewMapChunk::RefreshIndicator(Color color) {
    // Must be reset before the pass, because the pass can only set it.
    m_indicated = false;
    refreshStatus(&Color32::b, [&](const TileData& tile) {
        m_indicated |= tile.indicator_idx > 0;
        return tile.indicator_idx == 2 ? 1.f : tile.indicator_idx == 1 ? 0.5f : 0.f;
    });
    m_material->set("_indcol", color);
    chooseShader();
}

void ViewMapChunk::showGrid(bool shown) {
    m_gridShown = shown;
    chooseShader();
}

void ViewMapChunk::setFogNear(bool near) {
    m_fogNear = near;
    chooseShader();
}

void ViewMapChunk::chooseShader() {
    using namespace TerrainShaders;
    // The direct material keeps its own shader whatever the flags say.
    if (m_material->shaderName() == kDirect) return;
    const bool marked = m_gridShown || m_indicated;
    m_material->setShader(m_fogNear ? (marked ? kBakedWithMarks : kBaked)
                                    : (marked ? kBakedWithMarksClear : kBakedClear));
}

// Only stores the groves; meshes come from the next ShowTrees.
void ViewMapChunk::plant(std::vector<TreeData> groves, MaterialPtr material) {
    m_groves = std::move(groves);
    m_treeMaterial = std::move(material);
}

void ViewMapChunk::OnChunkVisible(bool visible) {
    // Stores the new state and stops if it was the same, so trees are not merged again on repeated
    // calls.
    if (std::exchange(m_visible, visible) == visible) return;
    if (visible) return ShowTrees();
    m_trees.clear();
    m_standingGroves = 0;
    m_material->set("_MainTex", m_picture);
}

void ViewMapChunk::ShowTrees() {
    std::map<int, std::vector<TreeData>> stands;
    for (const TreeData& grove : m_groves) {
        // Groves under fog are left out. The tile is read without a null check, so each grove must
        // stand on the map.
        if (MapData::getTile(grove.tilexy)->fow > 0) continue;
        // Dividing by 4 groups tiles into stands: (5, 10) and (7, 11) both fall into (1, 2) and
        // share a mesh.
        stands[GridXY{grove.tilexy.x / kStandSide, grove.tilexy.y / kStandSide}.Encode()].push_back(grove);
        ++m_standingGroves;
    }
    m_trees.clear();
    for (const auto& [place, groves] : stands) {
        m_trees.emplace_back(std::make_shared<Mesh>(Trees::merge(groves)))->releaseDataAfterUpload();
    }
}

void ViewMapChunk::draw(RenderList& list) const {
    list.addMesh(*m_ground, *m_material, {});
    for (const MeshPtr& stand : m_trees) list.addMesh(*stand, *m_treeMaterial, {});
}
