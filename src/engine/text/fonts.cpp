/*
 * Finds a glyph for each character in the installed fonts, measures it and renders it as a
 * coverage bitmap. Measuring and rendering both go through findGlyph, which picks the regular or
 * the bold chain; a chain remembers what it looked up, so the fonts are searched once per
 * character and weight. Advances come from unscaled design units and are cached, while rasterize
 * sets the pixel size and loads the outline anew on each call. The faces are shared and hold the
 * current size and glyph, so one rendering must finish before the next begins.
 */
#include "engine/text/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "base/log.h"

namespace engine {
namespace {

constexpr std::array kFamilies = {"LXGW WenKai", "WenQuanYi Micro Hei", "sans-serif"};
constexpr float kAdvanceWithoutFont = 0.5f;
// FreeType measures outlines in 1/64 pixel, so a quarter of a pixel is 16 units.
constexpr int kUnitsPerQuarterPixel = 16;
constexpr int kUnitsPerPixel = 64;
// At 24 pixels the false bold adds 24 * 64 / 30 = 51 units, about 0.8 of a pixel.
constexpr int kFalseBoldDivisor = 30;

/// The brush face is thin; lifting partly covered pixels keeps small text from fading into its ground.
constexpr float kCoverageGamma = 0.8f;

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// The installed fonts of one weight, best first. A face is opened when a character first needs it.
class FontChain {
public:
    struct Glyph {
        FT_Face face = nullptr;
        FT_UInt index = 0;
        float advance = kAdvanceWithoutFont;
    };

    FontChain(FT_Library library, FcConfig* config, int weight) : m_library(library) {
        const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
        for (const char* family : kFamilies) {
            FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        }
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
        FcDefaultSubstitute(pattern.get());
        FcResult result{};
        // Trimming (FcTrue) leaves out fonts that add no character to those before them, which
        // keeps the search in lookUp short.
        m_fonts.reset(FcFontSort(config, pattern.get(), FcTrue, nullptr, &result));
        if (count() == 0) Log::warning("no font is installed: text will not be shown");
    }

    const Glyph& glyph(char32_t character) {
        // Failed lookups are remembered too. Rehashing does not move the elements of an
        // unordered_map, so the returned reference outlives later insertions.
        const auto [entry, added] = m_glyphs.try_emplace(character);
        if (added) entry->second = lookUp(character);
        return entry->second;
    }

private:
    int count() const { return m_fonts ? m_fonts->nfont : 0; }

    bool covers(int font, char32_t character) const {
        FcCharSet* characters = nullptr;
        FcPatternGetCharSet(m_fonts->fonts[font], FC_CHARSET, 0, &characters);
        return characters && FcCharSetHasChar(characters, character);
    }

    FT_Face open(int font) {
        // A file that fails to open leaves a null face behind, so it is not tried again.
        const auto [entry, added] = m_faces.try_emplace(font);
        if (added) {
            FcChar8* file = nullptr;
            int index = 0;
            FcPatternGetString(m_fonts->fonts[font], FC_FILE, 0, &file);
            FcPatternGetInteger(m_fonts->fonts[font], FC_INDEX, 0, &index);
            if (file) FT_New_Face(m_library, reinterpret_cast<const char*>(file), index, &entry->second);
        }
        // A bitmap-only face has no usable units_per_EM, by which lookUp divides, and no outline
        // to render.
        return entry->second && FT_IS_SCALABLE(entry->second) ? entry->second : nullptr;
    }

    Glyph lookUp(char32_t character) {
        FT_Face face = nullptr;
        for (int font = 0; font < count() && !face; ++font) {
            // If a font covers the character but cannot be opened, the search goes on to the next
            // one.
            if (covers(font, character)) face = open(font);
        }
        if (!face && count() > 0) face = open(0);  // shows its box for a missing character
        if (!face) return {};
        const FT_UInt index = FT_Get_Char_Index(face, character);
        // Without scaling, the advance is in design units: 500 of 1000 units per em gives 0.5,
        // good for every pixel size.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return {};
        return {face, index, static_cast<float>(face->glyph->advance.x) / face->units_per_EM};
    }

    FT_Library m_library;
    Owned<FcFontSet, FcFontSetDestroy> m_fonts;
    std::map<int, FT_Face> m_faces;  // freed with the library
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

FT_Library openFreeType() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return library;
}

// The order matters: the chains are built from the library and the configuration above them, and
// are destroyed before them.
struct Typefaces {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library{openFreeType()};
    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    FontChain regular{library.get(), config.get(), FC_WEIGHT_REGULAR};
    FontChain bold{library.get(), config.get(), FC_WEIGHT_BOLD};
};

Typefaces& typefaces() {
    static Typefaces instance;
    return instance;
}

const FontChain::Glyph& findGlyph(char32_t character, bool bold) {
    return (bold ? typefaces().bold : typefaces().regular).glyph(character);
}

void widen(FT_Glyph& shape, int quarterPixels) {
    FT_Stroker created = nullptr;
    if (FT_Stroker_New(typefaces().library.get(), &created) != 0) return;
    const Owned<FT_StrokerRec_, FT_Stroker_Done> stroker(created);
    FT_Stroker_Set(created, quarterPixels * kUnitsPerQuarterPixel, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps only the outer border, which filled is the whole shape grown by the radius; 4 quarter
    // pixels make a radius of 64 units, one pixel. The old glyph is freed and `shape` replaced.
    FT_Glyph_StrokeBorder(&shape, created, /*inside=*/false, /*destroy=*/true);
}

// The table is worked out on the first call. 0 and 255 stay as they are, while 128 becomes 147.
std::uint8_t lift(std::uint8_t coverage) {
    static const auto table = [] {
        std::array<std::uint8_t, 256> lifted{};
        for (std::size_t i = 0; i < lifted.size(); ++i) {
            lifted[i] = static_cast<std::uint8_t>(std::lround(255 * std::pow(i / 255.0f, kCoverageGamma)));
        }
        return lifted;
    }();
    return table[coverage];
}

GlyphBitmap copyBottomUp(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    // FreeType gives the height of the top row above the baseline: with top 10 and 12 rows, bottom
    // is -2, a descender of two pixels.
    GlyphBitmap result{width, height, glyph.left, glyph.top - height, {}};
    for (int row = height - 1; row >= 0; --row) {
        // Rows are `pitch` bytes apart, which may be more than `width`.
        const std::uint8_t* first = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        std::transform(first, first + width, std::back_inserter(result.coverage), lift);
    }
    return result;
}

}  // namespace

float Fonts::advance(char32_t character, bool bold) { return findGlyph(character, bold).advance; }

// Index 0 is the missing-character glyph, and also what a lookup without any face leaves.
bool Fonts::has(char32_t character) { return findGlyph(character, false).index != 0; }

GlyphBitmap Fonts::rasterize(const GlyphKey& key) {
    const FontChain::Glyph& glyph = findGlyph(key.character, key.bold);
    FT_Face face = glyph.face;
    // The face may still be set to the size of an earlier glyph.
    if (!face || FT_Set_Pixel_Sizes(face, 0, key.pixelSize) != 0) return {};
    // An embedded bitmap could not be emboldened, shifted or stroked, so an outline is asked for.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return {};
    // The bold chain can fall back to a font without a bold face; only such a face is thickened
    // here.
    if (key.bold && !(face->style_flags & FT_STYLE_FLAG_BOLD)) {
        FT_Outline_Embolden(&face->glyph->outline, key.pixelSize * kUnitsPerPixel / kFalseBoldDivisor);
    }
    FT_Outline_Translate(&face->glyph->outline, key.shift * kUnitsPerQuarterPixel, 0);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
    if (key.outline > 0) widen(shape, key.outline);
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // Taken only now, because a successful conversion frees the outline glyph and puts the bitmap
    // glyph in `shape`; after a failure it still holds the outline.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(shape);
    return rendered ? copyBottomUp(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
}

}  // namespace engine
