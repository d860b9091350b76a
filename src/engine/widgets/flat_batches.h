// A frame of the interface as batches of triangles in screen pixels, and the drawing of it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/rect.h"
#include "engine/gfx/gl.h"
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

    /// Draws over the current target. Needs GL. What it works out of the lists for the frame's record is
    /// kept until `clear`, for the same lists drawn again: they may not change between without a `clear`.
    void draw(IVec2 targetSize);

private:
    /// The things drawn of each batch, as the frame's record is told them, and a hash of the lists, with the
    /// ends of the pieces and the batches' indices that they were worked out of.
    struct Measured {
        bool done = false;
        IVec2 targetSize{0};
        std::uint64_t contents = 0;
        std::vector<gl::Part> parts;
        std::vector<std::size_t> indexEnds;  // where the indices of each part end
        std::vector<std::size_t> partEnds;   // of each batch's, in `parts`
        std::vector<std::size_t> pieceEnds;
        std::vector<std::array<std::size_t, 2>>
            batchIndices;  // the first index of each batch and their count
    };
    void measure(IVec2 targetSize);
    /// Whether the lists are cut into pieces and batches where they were when last measured.
    bool cutAsMeasured() const;

    Measured m_measured;
};

}  // namespace engine
