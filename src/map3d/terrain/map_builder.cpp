/*
 * Builds the 3D map from the running game's tiles and keeps its ground painted. `LoadAndGenMap`
 * clears the old map, then makes the grid, the chunks, the ground maps, the water and the trees.
 * `setSeason` comes after it and starts a task that paints a coarse overview first and then finer
 * pictures for the chunks near the focus or the view. Once that pass is done, `keepGroundPainted`
 * and `paintCloseUp` go on painting with the same brush as the view moves.
 */
#include "map3d/terrain/map_builder.h"

#include <chrono>
#include <limits>

#include "base/log.h"
#include "base/platform.h"
#include "base/random.h"
#include "base/worker_pool.h"
#include "engine/app/loop.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/node.h"
#include "map3d/map_style.h"
#include "map3d/terrain/chunk_mesh.h"
#include "map3d/terrain/terrain_shaders.h"
#include "map3d/terrain/water.h"
#include "services/device/device_helper.h"
#include "services/resources/built_in.h"

using namespace engine;

namespace {

constexpr std::uint64_t kLandscapeSeed = 184;  // the same mountains stand there after every load
constexpr int kOverviewDensity = 5;            // texels to a unit
constexpr int kLargestOverview = 2048;
constexpr int kChunksEachFrame = 12;
// In chunks from the nearest chunk in view: how near a chunk is painted ahead, a few a frame, and how near it
// keeps its picture.
constexpr int kReadyReach = 1;
// Larger than the reach for painting ahead, so a chunk two away keeps the picture it has but is
// not given one. Were the two equal, small moves back and forth would drop and repaint the same
// chunks.
constexpr int kKeptReach = 2;
constexpr int kAheadEachFrame = 2;

// Texels along each side of a chunk's own picture.
int bakeSide() {
    switch (MapStyle::detail()) {
        case MAP_DETAIL::LOW: return 256;
        case MAP_DETAIL::HIGH: return 1024;
        default: return 512;
    }
}

TREE_STYLE treeStyle() {
    const std::string& channel = Platform::facts().channel;
    return channel == APPChannel::QUVO || channel == APPChannel::AndroidTest ? TREE_STYLE::TREE_BILLBOARD
                                                                             : TREE_STYLE::TREE_3D;
}

Node& addLayer(Node& parent, const char* name, const char* layer) {
    Node& child = parent.addChild(name);
    child.layer = layerNamed(layer);
    return child;
}

void timed(std::string_view label, const std::function<void()>& work) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    // Runs on the calling thread, so frames that the work waits for count toward the time.
    work();
    Log::info("{0} time:{1}", label,
              static_cast<int>(duration_cast<milliseconds>(steady_clock::now() - start).count()));
}

Rect wholeGrid(const Config& config) {
    return Rect::between(Vec2(0.f), Vec2(config.quads()) * Config::tilesize);
}

}  // namespace

void MapBuilder3D::onCreate() {
    Instance = this;
    // Comes before the summary's material, which is made from one of these shaders.
    TerrainShaders::define();
    m_terrain_root = &addLayer(node(), "terrain_root", MapLayers::kTerrain);
    m_terrain_ex_root = &addLayer(node(), "terrain_ex_root", MapLayers::kTerrainExtras);
    m_summary = &addLayer(node(), "summary", MapLayers::kSummary);
    m_summary->add<MeshRenderer>(nullptr, makeMaterial(TerrainShaders::kSummary));
    m_water = &addLayer(node(), "water", MapLayers::kTerrainExtras).add<ViewWater>();
    // Told that memory is low, the ground keeps pictures of its own only where it is in view.
    m_lowMemory = loop().lowMemory.connect([this] {
        if (!m_overview) return;
        for (ViewMapChunk* view : m_chunks) {
            if (!view->IsVisible() && view->picture() != m_overview)
                view->setPicture(m_overview, wholeGrid(m_config));
        }
    });
}

void MapBuilder3D::onDestroy() {
    m_lowMemory.reset();
    CancelGenTexture();
    // Another builder may have taken the place by now, and it must keep it.
    if (Instance == this) Instance = nullptr;
}

void MapBuilder3D::LoadAndGenMap(const Config& config, const Progress& progress) {
    const auto report = [&](float fraction, const char* textKey) {
        if (!progress) return;
        progress(fraction, textKey);
        // Gives the screen a frame to show the stage. Without a progress callback the load runs
        // through without these waits.
        tasks::nextFrame();
    };
    timed("genBigmap", [&] {
        report(0.f, "SYS.MAP_INIT");
        InitAll(config);
        // One sequence serves the islands, the mesh, the noise and the trees in turn, so a change
        // in their order or in the number of draws changes what comes after. The trees draw last,
        // so leaving them out at low detail alters nothing else.
        Random random(kLandscapeSeed);
        const Islands islands = Islands::calcIslands(random);

        report(0.1f, "SYS.MAP_BUILD_MESH");
        timed("buildmesh",
              [&] { m_grid = VertexGrid::buildMesh(config, MapStyle::sharpHexagons(), random); });

        report(0.2f, "SYS.MAP_BUILD_CHUNK");
        timed("buildchunk", [&] { buildChunks(); });
        buildSummary();
        timed("genmask", [&] { m_maps = GroundMaps::build(config, m_grid, islands, random); });

        report(0.45f, "SYS.MAP_BUILD_TERRAIN_EX");
        if (Preference::GfxWaterEnable()) m_water->build(config);
        if (MapStyle::detail() != MAP_DETAIL::LOW)
            timed("genterrainex", [&] { GenTerrainExV2(islands, random); });
        report(0.5f, "SYS.MAP_BUILD_COMPLETED");
    });
}

void MapBuilder3D::InitAll(const Config& config) {
    // The painting pass holds pointers to the chunks, so it must end before they are destroyed.
    CancelGenTexture();
    for (const Node* root : {m_terrain_root, m_terrain_ex_root}) {
        // Walks a copy of the list, since destroying a child may change the original.
        for (const NodePtr& old : std::vector(root->children())) old->destroy();
    }
    m_chunks.clear();
    m_overview.reset();
    m_treeMaterial.reset();
    // Lets the next `setSeason` paint the new map even where the seasons are turned off.
    init_once = m_whollyPainted = false;
    m_config = config;
    m_render_meth = MapStyle::renderStyle() == RENDER_STYLE::DIRECT ? RENDER_METH::DIRECT : RENDER_METH::BAKE;
    m_water->node().setActive(Preference::GfxWaterEnable());
}

// A device of two cores or fewer builds the meshes on the main thread; others share them out among the
// workers. Either way the chunks are put on the map column by column, whatever finished first.
void MapBuilder3D::buildChunks() {
    const IVec2 chunks = m_config.chunks();
    const int count = chunks.x * chunks.y;
    // Must agree with `ChunkXY2Idx`, which finds the meshes again below. With 5 chunks to a row,
    // index 7 is chunk (2, 1).
    const auto chunkAt = [&](int index) { return IVec2(index % chunks.x, index / chunks.x); };
    std::vector<MeshData> meshes(static_cast<std::size_t>(count));
    if (!DeviceHelper::SupportMultuThreading()) {
        for (int i = 0; i < count; ++i)
            meshes[i] = buildChunkMesh(m_grid, m_config, chunkAt(i), ChunkSplit::AcrossCentres);
    } else {
        // Each job writes to its own slot of a list that was sized beforehand, so no lock is
        // needed.
        const auto build = [&](int i) { meshes[i] = buildChunkMesh(m_grid, m_config, chunkAt(i)); };
        Log::info("multiple chunk build");
        timed("buildchunkmesh", [&] { WorkerPool::shared().forEach(count, build); });
    }
    m_chunks.assign(static_cast<std::size_t>(count), nullptr);
    for (int cx = 0; cx < chunks.x; ++cx) {
        for (int cy = 0; cy < chunks.y; ++cy) {
            const int index = m_config.ChunkXY2Idx({cx, cy});
            Node& object = m_terrain_root->addChild(strFormat("chunk_{0}_{1}", cx, cy));
            m_chunks[index] = &object.add<ViewMapChunk>(IVec2(cx, cy), std::move(meshes[index]));
        }
    }
}

void MapBuilder3D::buildSummary() {
    // The quad covers the world, but its picture covers the whole grid, so the texture coordinates
    // stop short where the grid is larger: a world 60 wide on a grid of 64 ends at 0.9375.
    const Vec2 size = m_config.worldSize();
    MeshData quad;
    quad.addQuad({Vec3(0.f), {0.f, 0.f, size.y}, {size.x, 0.f, size.y}, {size.x, 0.f, 0.f}},
                 Rect::between(Vec2(0.f), size / wholeGrid(m_config).size()));
    m_summary->get<MeshRenderer>()->mesh =
        m_render_meth == RENDER_METH::BAKE ? std::make_shared<Mesh>(std::move(quad)) : nullptr;
}

void MapBuilder3D::GenTerrainExV2(const Islands& islands, Random& random) {
    // Models are handed to the chunks, which put them up and away with the view. Sprites become
    // one mesh for each chunk under the extras' root. Both share one material, so a season
    // recolours them all with a single change.
    if (treeStyle() == TREE_STYLE::TREE_3D) {
        m_treeMaterial = makeMaterial("model");
        for (ViewMapChunk* view : m_chunks)
            view->plant(Trees::GenTrees3DV2(m_config, view->chunk(), random), m_treeMaterial);
        return;
    }
    m_treeMaterial = makeMaterial("cutout", BuiltIn::texture(Trees::kAtlas));
    for (const ViewMapChunk* view : m_chunks) {
        const auto mesh = std::make_shared<Mesh>(Trees::genTrees(view->chunk(), islands, random));
        if (mesh->indexCount() == 0) continue;
        mesh->releaseDataAfterUpload();
        m_terrain_ex_root->addChild(strFormat("tree_{0}_{1}", view->chunk().x, view->chunk().y))
            .add<MeshRenderer>(mesh, m_treeMaterial);
    }
}

ViewMapChunk& MapBuilder3D::chunkOf(GridXY xy) const {
    return *m_chunks.at(static_cast<std::size_t>(m_config.ChunkXY2Idx(XY2Chunk(xy))));
}

std::vector<ViewMapChunk*> MapBuilder3D::DecideChunkInitOrder(Vec3 focus) const {
    const IVec2 center = XY2Chunk(GposToGrid(focus));
    std::vector<ViewMapChunk*> order = m_chunks;
    // Sorts by squared distance: a chunk at (2, 0) from the centre, with 4, comes before one at
    // (1, 2), with 5. Those equally far keep their order in `m_chunks`.
    std::ranges::stable_sort(order, {}, [&](const ViewMapChunk* view) {
        const IVec2 away = view->chunk() - center;
        return away.x * away.x + away.y * away.y;
    });
    return order;
}

void MapBuilder3D::setSeason(CONST::SEASON season, Vec3 focus, Progress progress) {
    // The first call after a load goes through whatever the setting; later ones need the seasons
    // turned on.
    if (std::exchange(init_once, true) && !Preference::Gfx4Season()) return;
    if (m_treeMaterial) {
        // Sprites bring their summer colours; the models' leaves are grey.
        const Color leaves = SeasonBrush::foliage(season);
        m_treeMaterial->set("_Color",
                            treeStyle() == TREE_STYLE::TREE_3D ? leaves : lerp(kWhite, leaves, 0.4f));
    }
    // The old pass must stop before a new one replaces the brush that it paints with.
    CancelGenTexture();
    timed("gen chunk texture", [&] {
        // The values are captured by copy, because the task goes on after this call has returned.
        m_pass = tasks::scene().start(
            [=, this, progress = std::move(progress)] { GenTextureMapV4(season, focus, progress); });
    });
}

void MapBuilder3D::GenTextureMapV4(CONST::SEASON season, Vec3 focus, const Progress& progress) {
    SeasonBrush& brush = m_brush.emplace(m_config, m_maps, season);
    // Holds back `keepGroundPainted` and `paintCloseUp` until this pass has finished. With direct
    // materials it stays false, as there are no pictures to keep.
    m_whollyPainted = false;
    if (m_render_meth == RENDER_METH::DIRECT) {
        for (ViewMapChunk* view : m_chunks) view->setDirectMaterial(brush.directMaterial());
        Log::warning("gen texture chunk:0,0");
        return;
    }
    // Comes before the chunks' own pictures, since it sets the overview on all of them and would
    // cover what was already painted.
    paintOverview();
    const IVec2 centre = XY2Chunk(GposToGrid(focus));
    int done = 0;
    int painted = 0;
    for (ViewMapChunk* view : DecideChunkInitOrder(focus)) {
        // Before the first frame no chunk knows whether it is in view, so those about the focus are painted.
        const IVec2 away = glm::abs(view->chunk() - centre);
        // The first test takes in up to 5 by 5 chunks around the focus. The others stay on the
        // overview.
        if (std::max(away.x, away.y) <= kReadyReach + 1 || reachFromView(*view) <= kReadyReach) {
            paintOwnPicture(*view);
            // Counts painted chunks alone, so a run of skipped ones costs no frames.
            if (++painted % kChunksEachFrame == 0) tasks::nextFrame();
        }
        if (view->chunk() == IVec2(0)) Log::warning("gen texture chunk:0,0");
        ++done;
        if (progress)
            progress(static_cast<float>(done) / static_cast<float>(m_chunks.size()), "SYS.MAP_BUILD_TEXTURE");
    }
    // True although far chunks still show the overview: from here on `keepGroundPainted` gives
    // them pictures as the view comes near.
    m_whollyPainted = true;
    m_groundSettled = false;
}

void MapBuilder3D::paintOwnPicture(ViewMapChunk& view) {
    TexturePtr picture = m_brush->paint(view.paintedArea(), bakeSide());
    picture->name = strFormat("ground {0},{1}", view.chunk().x, view.chunk().y);
    view.setPicture(std::move(picture), view.paintedArea());
}

int MapBuilder3D::reachFromView(const ViewMapChunk& view) const {
    int reach = std::numeric_limits<int>::max();
    for (const ViewMapChunk* shown : m_chunks) {
        if (!shown->IsVisible()) continue;
        // The larger of the two offsets counts, so a diagonal neighbour is at 1. With no chunk in
        // view the result is the largest int.
        const IVec2 away = glm::abs(view.chunk() - shown->chunk());
        reach = std::min(reach, std::max(away.x, away.y));
    }
    return reach;
}

// A picture of its own is 1 MB of the driver's memory at the middle detail: the chunks far from the view show
// the overview, which no camera looking at them from the ground sees there, and are painted again before
// they come into view.
void MapBuilder3D::keepGroundPainted(bool viewMoved) {
    if (viewMoved) m_groundSettled = false;
    if (m_groundSettled || !m_whollyPainted || m_render_meth != RENDER_METH::BAKE || !m_overview) return;
    if (std::ranges::none_of(m_chunks, &ViewMapChunk::IsVisible)) return;  // summary mode keeps them all
    int ahead = 0;
    for (ViewMapChunk* view : m_chunks) {
        const int reach = reachFromView(*view);
        const bool own = view->picture() != m_overview;
        // A chunk in view is painted at once, however many there are. `ahead` also counts the
        // chunks turned away in this call, but not those in view.
        if (!own && (reach == 0 || (reach <= kReadyReach && ahead++ < kAheadEachFrame))) {
            paintOwnPicture(*view);
        } else if (own && reach > kKeptReach) {
            view->setPicture(m_overview, wholeGrid(m_config));
        }
    }
    // More than two means that some still wait. With five waiting, the calls count 5, 3 and 1, and
    // the third one settles the ground.
    m_groundSettled = ahead <= kAheadEachFrame;
}

// Fine pictures of the whole map would take four times the memory, so only the few chunks in view have one.
void MapBuilder3D::paintCloseUp() {
    if (!m_whollyPainted || MapStyle::detail() != MAP_DETAIL::MID) return;
    const auto next = std::ranges::find_if(m_chunks, &ViewMapChunk::wantsCloseUp);
    // One chunk a call, to spread the cost. At the middle detail this is 1024 texels a side, after
    // which the chunk no longer asks.
    if (next != m_chunks.end()) (*next)->setCloseUp(m_brush->paint((*next)->paintedArea(), 2 * bakeSide()));
}

// The overview also stands in for every chunk until its turn comes, so that a season arrives all at once.
void MapBuilder3D::paintOverview() {
    const Rect area = wholeGrid(m_config);
    // A grid 300 units long gets 1500 texels; one of 500 would need 2500 and is held to 2048.
    const int side = static_cast<int>(std::max(area.width, area.height)) * kOverviewDensity;
    m_overview = m_brush->paint(area, std::min(side, kLargestOverview));
    m_overview->name = "ground overview";
    m_summary->get<MeshRenderer>()->material->set("_MainTex", m_overview);
    for (ViewMapChunk* view : m_chunks) view->setPicture(m_overview, area);
}
