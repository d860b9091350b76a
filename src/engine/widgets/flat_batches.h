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

    void clear();

    /// Draws over the current target. Needs GL.
    void draw(IVec2 targetSize) const;
};

}  // namespace engine
