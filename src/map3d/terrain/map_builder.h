// Turns the running game's tiles into terrain, and paints it for each season.
#pragma once

#include <functional>
#include <span>

#include "base/tasks.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "map3d/terrain/chunk_view.h"
#include "map3d/terrain/season_brush.h"

class ViewWater;

enum class RENDER_METH { DIRECT, BAKE };

class MapBuilder3D : public engine::Component {
public:
    /// A fraction of the work, and the key of the text that names it.
    using Progress = std::function<void(float fraction, const std::string& textKey)>;

    static inline MapBuilder3D* Instance = nullptr;

    /// Builds everything but the pictures of the ground. Waits a frame after each report.
    void LoadAndGenMap(const Config& config, const Progress& progress = {});

    /// Starts painting the ground in the background, outward from `focus`, in place of any pass under way.
    /// After the first call it does nothing unless the player has asked for four seasons.
    void setSeason(CONST::SEASON season, engine::Vec3 focus, Progress progress = {});
    void CancelGenTexture() { m_pass.cancel(); }
    bool IsGenTextureCompleted() const { return m_pass.done(); }
    std::vector<ViewMapChunk*> DecideChunkInitOrder(engine::Vec3 focus) const;

    /// Repaints one more of the chunks in view finely, for a camera that is close to the ground.
    void paintCloseUp();
    /// Paints the chunks in view, and a few beside them, that show the overview, and lets the pictures of
    /// those far from the view go. For each frame, once the chunks know whether they are in view.
    void keepGroundPainted(bool viewMoved);

    const Config& config() const { return m_config; }
    RENDER_METH renderMethod() const { return m_render_meth; }
    std::span<ViewMapChunk* const> chunks() const { return m_chunks; }
    ViewMapChunk& chunkOf(GridXY xy) const;
    /// Of the ground, or of the water over it.
    float heightAt(float x, float z) const { return m_grid.heightAt(x, z); }
    /// The flat picture of the whole map that summary mode shows.
    engine::Node& summary() const { return *m_summary; }

private:
    void onCreate() override;
    void onDestroy() override;

    void InitAll(const Config& config);
    void buildChunks();
    void buildSummary();
    void GenTerrainExV2(const Islands& islands, Random& random);
    void GenTextureMapV4(CONST::SEASON season, engine::Vec3 focus, const Progress& progress);
    void paintOverview();
    void paintOwnPicture(ViewMapChunk& view);
    /// In chunks, to the nearest chunk in view; the largest int when none is.
    int reachFromView(const ViewMapChunk& view) const;

    Config m_config;
    RENDER_METH m_render_meth = RENDER_METH::BAKE;
    VertexGrid m_grid;
    GroundMaps m_maps;
    std::optional<SeasonBrush> m_brush;
    std::vector<ViewMapChunk*> m_chunks;  // by chunk index
    engine::TexturePtr m_overview;        // shown by the chunks that have no picture of their own

    engine::Node* m_terrain_root = nullptr;
    engine::Node* m_terrain_ex_root = nullptr;
    engine::Node* m_summary = nullptr;
    ViewWater* m_water = nullptr;
    engine::MaterialPtr m_treeMaterial;

    bool init_once = false;
    bool m_whollyPainted = false;
    bool m_groundSettled = false;  // every chunk that should have a picture of its own has one
    engine::Connection m_lowMemory;
    tasks::Task m_pass;
};
