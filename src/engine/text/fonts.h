// The game's typeface: how wide each character is, and its picture at a given size. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// One rendering of one character.
struct GlyphKey {
    char32_t character = 0;
    bool bold = false;
    int pixelSize = 0;
    int outline = 0;  ///< How far the shape is widened on every side, in quarter pixels.
    int shift = 0;    ///< How far right of a whole pixel the pen stands, in quarter pixels.
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;                        ///< From the pen to the first column.
    int bottom = 0;                      ///< From the baseline up to the first row.
    std::vector<std::uint8_t> coverage;  ///< Bottom row first.
};

/// A character the brush face lacks is taken from the next installed font that has it.
namespace Fonts {

/// The height of a line and the depth of its baseline below the line's top, as fractions of the font size.
/// They are the same for every face, so that a line of mixed scripts does not jump.
inline constexpr float kLineHeight = 1.25f;
inline constexpr float kBaseline = 0.98f;

/// How far the pen moves, as a fraction of the font size. Unhinted, so text wraps alike in every window.
float advance(char32_t character, bool bold);

GlyphBitmap rasterize(const GlyphKey& key);

/// Whether an installed font draws the character, rather than the box of a missing one.
bool has(char32_t character);

}  // namespace Fonts
}  // namespace engine
