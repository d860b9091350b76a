// One texture, filled on demand with glyphs and sprites at the size they are shown, so that a whole panel is
// one draw call with one texture fetch a pixel. Its colours are premultiplied by alpha.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/text/fonts.h"

namespace engine {

class Atlas {
public:
    struct Glyph {
        Rect uv;
        Rect box;  ///< In pixels from the pen. Empty for a blank, and when the atlas is full.
    };

    static constexpr int kDefaultSide = 2048;

    /// Square, of `side`; one that starts lower doubles its height when it overflows, up to its side.
    explicit Atlas(int side = kDefaultSide, int firstHeight = 0);

    /// The atlas of all canvases.
    static Atlas& shared();

    const TexturePtr& texture() const { return m_texture; }

    Glyph glyph(const GlyphKey& key);

    /// The texture coordinates of a copy of the sprite, reduced by 2 to the power of `halvings`. None when
    /// the sprite is too large, or is a whole texture, whose pixels its owner may change at any time.
    std::optional<Rect> sprite(const Sprite& sprite, int halvings);

    /// Texture coordinates that read plain white.
    Rect white() const { return m_white; }

    /// Whether something found no room since the last `clear`.
    bool overflowed() const { return m_overflowed; }
    /// Whether it has grown to its whole side.
    bool grown() const { return m_texture->height() >= m_side; }
    /// Starts over, larger if it overflowed before it had grown.
    void clear();
    /// Counts the clears: texture coordinates handed out before the last are no longer good.
    std::uint64_t clears() const { return m_clears; }

private:
    struct Shelf {
        int bottom;
        int height;
        int used;
    };

    Glyph stored(const GlyphKey& key, std::uint64_t packed);
    std::optional<IVec2> reserve(IVec2 size);
    /// Stores a picture inside a one-pixel rim, asking `pixelAt` for the rim too.
    template <class PixelAt>
    std::optional<Rect> store(IVec2 size, PixelAt pixelAt);

    /// A glyph asked for lately, in a slot of its own: a screen paints the same few hundred many times a
    /// second, and the table of all of them costs a division and two misses of the cache for each.
    struct Recent {
        std::uint64_t key = ~std::uint64_t{0};  // no glyph's
        Glyph glyph;
    };
    static constexpr int kRecentBits = 10;

    int m_side;
    TexturePtr m_texture;
    std::vector<Shelf> m_shelves;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    std::vector<Recent> m_recent = std::vector<Recent>(std::size_t{1} << kRecentBits);
    /// A sprite copied in, by its sheet's address, which the entry keeps alive so that no other takes it.
    struct Copied {
        TexturePtr sheet;
        std::optional<Rect> uv;
    };
    std::map<std::tuple<const Texture*, float, float, float, float, int>, Copied> m_sprites;
    Rect m_white;
    bool m_overflowed = false;
    std::uint64_t m_clears = 0;
};

}  // namespace engine
