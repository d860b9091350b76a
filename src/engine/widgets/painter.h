// What a widget draws with. It turns sprites, meshes and glyphs, given in the widget's own space, into a
// draw list. Needs no GL.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/widgets/flat_batches.h"
#include "engine/widgets/placement.h"
#include "engine/widgets/sprite_ref.h"

namespace engine {

class Atlas;
struct GlyphKey;

/// Triangles that a picture shows in place of its rectangle.
struct FlatMesh {
    struct Vertex {
        Vec2 position{};
        Vec2 uv{0.5f};  ///< From (0, 0) to (1, 1) over the sprite.
        Color color = kWhite;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

class Painter {
public:
    /// What a widget takes over from its ancestors.
    struct State {
        Affine toScreen;
        Rect clip;  ///< In pixels.
        Color ink;
        float opacity = 1;
        bool grey = false;
    };

    Painter(FlatBatches& list, Atlas& atlas, Vec2 screenSize);

    State state;

    /// Screen pixels to one unit of the widget.
    float pixelScale() const;
    /// Narrows the clip. False when nothing is left.
    bool clipTo(const Rect& box);
    bool isVisible(const Rect& box) const;

    void fill(const Rect& box, Color color);
    /// A sprite with a border is drawn as nine slices, unless `sliced` is false.
    void drawSprite(const SpriteRef& sprite, const Rect& box, Color tint = kWhite, bool sliced = true);
    /// Without a sprite the mesh shows its plain colours.
    void drawMesh(const SpriteRef& sprite, const FlatMesh& mesh, Vec2 origin, Color tint = kWhite);

    /// One character, rendered for the screen's own pixels. `pen` is measured from `origin`, which is put on
    /// a whole pixel, so that a moving text does not shimmer.
    struct GlyphRun {
        Vec2 origin;
        float fontSize;
        float outline;  ///< Draws the shapes widened by this much.
    };
    void drawGlyph(const GlyphRun& run, char32_t character, bool bold, Vec2 pen, Color bottom, Color top);

private:
    struct Source {
        TexturePtr texture;
        Rect uv;
    };

    Source sourceOf(const Sprite& sprite, float shownPerSourcePixel);
    Rect snapped(const Rect& box) const;
    void addQuad(const TexturePtr& texture, const Rect& box, const Rect& uv, Color bottom, Color top);
    void addPixelQuad(const TexturePtr& texture, const Rect& pixels, const Rect& uv, Color bottom, Color top);
    void addCorners(const std::array<Vec2, 4>& corners, const Rect& uv, Color bottom, Color top);
    void addVertex(Vec2 pixel, Vec2 uv, Color color);
    void extendBatch(const TexturePtr& texture, bool scissored, std::size_t indexCount);

    FlatBatches& m_list;
    Atlas& m_atlas;
    Rect m_screen;
};

}  // namespace engine
