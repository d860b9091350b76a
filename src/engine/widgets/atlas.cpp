/*
 * Packs glyphs and reduced sprites into one texture and hands out their coordinates. A request
 * goes first to a table of earlier results; on a miss, store reserves a place on a shelf and
 * writes the pixels there. Room is never given back piece by piece: when something does not fit,
 * the overflow is noted, and clear empties everything, at which point earlier coordinates become
 * invalid.
 */
#include "engine/widgets/atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kRim = 1;
constexpr int kShelfStep = 8;
constexpr int kLargestSprite = 512;

// Bits 0 to 23 hold the character, then 16 each the pixel size and the outline, 4 the shift and 1
// the bold flag. The fields must be non-negative and fit, or two glyphs would share a key. The top
// three bits stay zero, so the all-ones key of an empty Recent matches none.
std::uint64_t pack(const GlyphKey& key) {
    const auto field = [](auto value, int shift) { return static_cast<std::uint64_t>(value) << shift; };
    return field(key.character, 0) | field(key.pixelSize, 24) | field(key.outline, 40) |
           field(key.shift, 56) | field(key.bold, 60);
}

/// The premultiplied mean of a block of pixels.
Color32 meanOf(const Image& image, IVec2 low, IVec2 high) {
    Color sum = kClear;
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Color pixel = toColor(image.pixel(x, y));
            // Weighting by alpha keeps the hidden colour of transparent pixels out of the mean.
            sum = sum + pixel.withAlpha(1) * pixel.a;
        }
    }
    return toColor32(sum * (1.0f / static_cast<float>((high.x - low.x) * (high.y - low.y))));
}

}  // namespace

Atlas::Atlas(int side, int firstHeight)
    : m_side(side), m_texture(std::make_shared<Texture>(Image(side, firstHeight > 0 ? firstHeight : side))) {
    clear();
}

// A title or a map needs a quarter of it or so: a whole one would hold 16 MB in main memory and as much in
// the driver.
Atlas& Atlas::shared() {
    static Atlas atlas(kDefaultSide, kDefaultSide / 4);
    return atlas;
}

void Atlas::clear() {
    // Must come before the flag is reset below. A texture of 2048 by 512 grows to 1024 rows and
    // then to 2048.
    if (m_overflowed && !grown())
        m_texture->setImage(Image(m_side, std::min(m_side, 2 * m_texture->height())));
    ++m_clears;
    m_shelves.clear();
    m_glyphs.clear();
    std::ranges::fill(m_recent, Recent{});
    m_sprites.clear();
    m_overflowed = false;
    // Coordinates shrunk to the middle of one pixel read white alone. With its rim this takes a
    // shelf 8 pixels high, which the emptied texture must have room for.
    const Vec2 middle = store({1, 1}, [](IVec2) { return toColor32(kWhite); })->center();
    m_white = Rect::between(middle, middle);
}

std::optional<IVec2> Atlas::reserve(IVec2 size) {
    const int side = m_texture->width();
    // A glyph of 11 rows with its rim needs 13 and goes on a shelf of 16, so that nearly equal
    // sizes share shelves.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        m_shelves, [&](const Shelf& tried) { return tried.height == height && tried.used + size.x <= side; });
    if (shelf == m_shelves.end()) {
        // New shelves are stacked on the last one; existing shelves never change height.
        const int bottom = m_shelves.empty() ? 0 : m_shelves.back().bottom + m_shelves.back().height;
        if (bottom + height > m_texture->height() || size.x > side) return std::nullopt;
        shelf = m_shelves.insert(m_shelves.end(), {bottom, height, 0});
    }
    shelf->used += size.x;
    return IVec2{shelf->used - size.x, shelf->bottom};
}

template <class PixelAt>
std::optional<Rect> Atlas::store(IVec2 size, PixelAt pixelAt) {
    const std::optional<IVec2> corner = reserve(size + 2 * kRim);
    m_overflowed |= !corner;
    if (!corner) return std::nullopt;

    const IVec2 origin = *corner + kRim;
    Image& image = m_texture->editRows(corner->y, size.y + 2 * kRim);
    for (int y = -kRim; y < size.y + kRim; ++y) {
        for (int x = -kRim; x < size.x + kRim; ++x)
            image.setPixel(origin.x + x, origin.y + y, pixelAt({x, y}));
    }
    const Vec2 side = m_texture->size();
    // The rim is left out of the coordinates; it is there for filtering that reads just past the
    // edge.
    return Rect::between(Vec2(origin) / side, Vec2(origin + size) / side);
}

Atlas::Glyph Atlas::glyph(const GlyphKey& key) {
    const std::uint64_t packed = pack(key);
    // The top 10 bits of the product choose one of 1024 slots. Glyphs that meet in a slot displace
    // each other, which costs only a lookup in m_glyphs.
    Recent& recent = m_recent[(packed * 0x9E3779B97F4A7C15ULL) >> (64 - kRecentBits)];
    if (recent.key == packed) return recent.glyph;
    recent = {packed, stored(key, packed)};
    return recent.glyph;
}

Atlas::Glyph Atlas::stored(const GlyphKey& key, std::uint64_t packed) {
    const auto [entry, added] = m_glyphs.try_emplace(packed);
    if (!added) return entry->second;

    const GlyphBitmap bitmap = Fonts::rasterize(key);
    // The empty entry made above stays, so a space is not rasterized each time it is asked for.
    if (bitmap.coverage.empty()) return {};
    const IVec2 size{bitmap.width, bitmap.height};
    const std::optional<Rect> uv = store(size, [&](IVec2 at) {
        if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) return Color32{};
        const std::uint8_t coverage = bitmap.coverage[at.y * size.x + at.x];
        return Color32{coverage, coverage, coverage, coverage};
    });
    const IVec2 bearing{bitmap.left, bitmap.bottom};
    // When there is no room the entry stays empty, and the glyph is not tried again until the next
    // clear.
    if (uv) entry->second = {*uv, Rect::between(bearing, bearing + size)};
    return entry->second;
}

std::optional<Rect> Atlas::sprite(const Sprite& sprite, int halvings) {
    if (sprite.texture == Texture::white()) return m_white;
    const Image& sheet = sprite.texture->image();
    const IVec2 origin = sprite.rect.min();
    const IVec2 whole = sprite.rect.size();
    // 100 pixels halved twice become 25; a side never falls below 1.
    const IVec2 size = glm::max(whole / (1 << halvings), 1);
    const bool onSheet = whole != sprite.texture->size() && !sheet.empty() && !isCompressed(sheet.format());
    if (!onSheet || sprite.rect.empty() || std::max(size.x, size.y) > kLargestSprite) return std::nullopt;

    const Rect& rect = sprite.rect;
    const auto [entry, added] =
        m_sprites.try_emplace({sprite.texture.get(), rect.x, rect.y, rect.width, rect.height, halvings});
    if (added) {
        entry->second.sheet = sprite.texture;
        entry->second.uv = store(size, [&](IVec2 at) {
            // Unlike a glyph's clear rim, a sprite's repeats its edge pixels, so neighbouring
            // sprites join without a faded seam.
            const IVec2 inside = glm::clamp(at, IVec2{0}, size - 1);
            // Multiplying before dividing leaves no gaps: 5 pixels reduced to 2 are read as blocks
            // 0 to 2 and 2 to 5.
            return meanOf(sheet, origin + inside * whole / size, origin + (inside + 1) * whole / size);
        });
    }
    return entry->second.uv;
}

}  // namespace engine
