/*
 * Rasterizes a character into the middle of a square picture, which serves as a flag's mask as it
 * is and as the writing on a seal. Both go through the same centring step and differ in size,
 * weight and outline.
 */
#include "map3d/view/glyphs.h"

#include "engine/text/fonts.h"

using namespace engine;

namespace Glyphs {
namespace {

constexpr int kSide = 64;
constexpr Color kSealPaper = Color::rgb(0xf9f2df);

Image centred(const GlyphKey& key) {
    const GlyphBitmap glyph = Fonts::rasterize(key);
    // Halves the space left over: a glyph 40 wide and 50 high starts at column 12, row 7.
    const IVec2 corner = (kSide - IVec2(glyph.width, glyph.height)) / 2;
    Image picture(kSide, kSide, PixelFormat::Alpha8);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            picture.setPixel(corner.x + x, corner.y + y,
                             {255, 255, 255, glyph.coverage[x + y * glyph.width]});
        }
    }
    return picture;
}

}  // namespace

// A flag is some twenty pixels across: in a heavy weight the strokes of a dense character run together.
Image mask(char32_t character) { return centred({.character = character, .pixelSize = 62, .outline = 1}); }

TexturePtr seal(char32_t character, Color color) {
    const Image writing = centred({.character = character, .bold = true, .pixelSize = 42, .outline = 3});
    Image picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The distance inward from a circle of radius 31, measured at pixel centres. Below 0
            // the seal is transparent, from 0 to 1 its edge fades in, up to 2 it is all paper, and
            // by 3 the paper rim has given way to the colour.
            const float fromRim = kSide / 2.f - 1.f - glm::length(Vec2(x, y) + 0.5f - kSide / 2.f);
            const float paper = std::max(toColor(writing.pixel(x, y)).a, clamp01(3.f - fromRim));
            picture.setPixel(x, y, toColor32(lerp(color, kSealPaper, paper).withAlpha(clamp01(fromRim))));
        }
    }
    return std::make_shared<Texture>(std::move(picture), TextureOptions{.filter = Filter::Mipmapped});
}

}  // namespace Glyphs
