/*
 * Builds the trees of one chunk as a single mesh, in one of two ways: GenTrees3DV2 picks a grove
 * for each forest tile and merge turns the picks into geometry, or genTrees scatters leaning
 * sprites over the tiles. Both take the tiles in forestOf's order and draw from the caller's
 * random numbers as they go, so a change to that order, or to the number of draws, changes the
 * trees that follow.
 */
#include "map3d/terrain/trees.h"

#include "base/random.h"
#include "engine/core/transform.h"
#include "engine/model/model.h"
#include "engine/widgets/sprite_ref.h"
#include "map3d/effects/pool_items.h"
#include "services/resources/built_in.h"
#include "state/map/map_data.h"

using namespace engine;

namespace Trees {
namespace {

constexpr int kBamboo = 5;
constexpr float kBambooRate = 0.1f;
constexpr int kTurns = 12;
constexpr float kSpriteTilt = 50.f;
constexpr int kMostSprites = 31;

std::vector<GridXY> forestOf(IVec2 chunk) {
    std::vector<GridXY> forest;
    for (int column = 0; column < Config::chunk_size; ++column) {
        for (int row = Config::chunk_size - 1; row >= 0; --row) {
            const GridXY xy = tileOfChunk(chunk, {column, row});
            // inMap has to come first, so that getTile is asked only for tiles on the map.
            if (MapData::inMap(xy) && MapData::getTile(xy)->terrain == CONST::TERRAIN::SEN)
                forest.push_back(xy);
        }
    }
    return forest;
}

Color randomShade(Random& random) {
    // One light for all three channels, then a little less red and blue, so green is never the
    // weakest: with light 0.9, red is at least 0.79.
    const float light = random.range(0.84f, 1.f);
    return {light * random.range(0.88f, 1.f), light, light * random.range(0.85f, 1.f)};
}

MeshData groveModel(int kind) {
    const auto model = BuiltIn::model(templateOf(treeItem(kind)));
    return model ? model->merged() : MeshData{};
}

/// The farthest first.
std::vector<Vec3> scatterInTile(Random& random) {
    std::vector<Vec3> offsets(static_cast<std::size_t>(random.range(1, kMostSprites + 1)));
    for (Vec3& offset : offsets) {
        // Two draws added together favour the middle distances: 0.5 and 0.5 give GridSize / 4.
        const float radius = (random.value() + random.value()) * GridSize / 4;
        const float angle = random.range(0.f, 2 * kPi);
        offset = {radius * std::cos(angle), 0.f, radius * std::sin(angle)};
    }
    std::ranges::stable_sort(offsets, std::greater{}, [](Vec3 offset) { return offset.z; });
    return offsets;
}

}  // namespace

std::vector<TreeData> GenTrees3DV2(const Config& config, IVec2 chunk, Random& random) {
    const Vec2 chunks = config.chunks();
    // None in the first column of chunks, more as x grows, less as y grows.
    const float bambooRate = kBambooRate * (chunk.x / chunks.x) * (chunks.y - chunk.y) / chunks.x;
    std::vector<TreeData> groves;
    for (const GridXY xy : forestOf(chunk)) {
        const float chance = random.value();
        // Drawn even when bamboo wins, so the choice does not shift the numbers drawn after it.
        const int kind = random.range(1, kBamboo);
        groves.push_back({.id = chance < bambooRate ? kBamboo : kind,
                          .tilexy = xy,
                          .rotate = random.range(0, kTurns) * (360.f / kTurns),
                          .shade = randomShade(random)});
    }
    return groves;
}

MeshData merge(std::span<const TreeData> groves) {
    std::map<int, MeshData> models;
    MeshData forest;
    for (const TreeData& grove : groves) {
        const auto [model, isNew] = models.try_emplace(grove.id);
        if (isNew) model->second = groveModel(grove.id);
        // Marks where this grove begins, so that groves already merged are not shaded again.
        const std::size_t first = forest.vertices.size();
        forest.append(model->second, Transform{GridToGPos(grove.tilexy), {0.f, grove.rotate, 0.f}}.matrix());
        for (Vertex& vertex : std::span(forest.vertices).subspan(first)) {
            vertex.color = toColor32(toColor(vertex.color) * grove.shade);
        }
    }
    return forest;
}

MeshData genTrees(IVec2 chunk, const Islands& islands, Random& random) {
    // A unit vector, about (0, 0.64, 0.77), so up is as long as the height drawn for the tile.
    const Vec3 leaning{0.f, std::cos(toRadians(kSpriteTilt)), std::sin(toRadians(kSpriteTilt))};
    MeshData forest;
    for (const GridXY xy : forestOf(chunk)) {
        const SpritePtr sprite = findSprite(kAtlas, islands.at(xy)->tree);
        // A tile without a sprite is skipped before it draws any random numbers.
        if (!sprite) continue;
        const Vec3 side{random.range(0.5f, 0.7f) / 2, 0.f, 0.f};
        const Vec3 up = leaning * random.range(0.5f, 0.7f);
        for (const Vec3 offset : scatterInTile(random)) {
            const Vec3 foot = GridToGPos(xy) + offset;
            forest.addQuad({foot - side, foot - side + up, foot + side + up, foot + side}, sprite->uv());
        }
    }
    return forest;
}

}  // namespace Trees
