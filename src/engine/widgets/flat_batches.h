// A frame of the interface as batches of triangles in screen pixels, and the drawing of it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/rect.h"
#include "engine/gfx/texture.h"

namespace engine {

struct FlatBatches {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;  ///< Premultiplied. Above 1 it brightens.
        float grey;
    };

    struct Batch {
        TexturePtr texture;
        bool premultiplied;
        std::optional<Rect> scissor;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    /// Where the indices of each thing drawn (a text, a quad, a mesh) end, in order: each is told apart when
    /// frames are compared, so that a change in one redraws only its own rectangle.
    std::vector<std::size_t> pieceEnds;

    void clear();

    /// Draws over the current target. Needs GL.
    void draw(IVec2 targetSize) const;
};

}  // namespace engine
