// Paints any rectangle of the world as it looks in one season and one render style.
#pragma once

#include "engine/core/rect.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/render_target.h"
#include "engine/render/material.h"
#include "map3d/terrain/ground_maps.h"

class SeasonBrush {
public:
    /// The atlas is the scenario's, else the data folder's "terrain_<season>.png", else the built-in one.
    SeasonBrush(const Config& config, const GroundMaps& maps, CONST::SEASON season);

    /// A square picture of the area. Without GL it is left blank.
    engine::TexturePtr paint(const engine::Rect& area, int side);

    /// A material that paints in every frame what `paint` would bake.
    engine::MaterialPtr directMaterial() const;

    /// The colour of broad leaves.
    static engine::Color foliage(CONST::SEASON season);

private:
    /// Sets the layers of the masks that the area reads.
    void readLayersNear(const engine::Rect& area);

    std::vector<std::uint8_t> m_maskLayerOfSquare;
    engine::IVec2 m_squares;
    engine::Material m_paint;
    std::optional<engine::Material> m_ink;
    // The plain style paints straight into the picture and goes on while the driver paints. Unbounded, the
    // driver kept 1 MB for each chunk painted again as the camera went, after its picture was deleted; the
    // ink pass reads what was painted and so waits for it.
    static constexpr int kPaintedAhead = 4;
    engine::gl::Backlog m_painting{kPaintedAhead};
};

inline engine::Vec4 areaUniform(const engine::Rect& area) { return {area.min(), area.size()}; }
