/*
 * Packs painted sprites into one sheet and writes a JSON index of where each lies. packAtlas
 * paints a studio's pictures and passes them to packSprites, which also takes sprites made
 * elsewhere. arrange has to run before pasting and indexing, since it sorts the sprites and sets
 * the positions that both read.
 */
#include "art/products/atlas.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace art {
namespace {

constexpr int kScale = 2;
constexpr int kSheetWidth = 2048;
constexpr int kBleed = 2;  // keeps filtering from mixing neighbours in
constexpr size_t kFirstBorderArgument = 3;

/// Gives each sprite its place, tallest first, and returns the height used.
int arrange(std::vector<Sprite>& sprites) {
    // The first sprite of a row is its tallest, which wastes little height. The stable sort keeps
    // equal heights in the order given, so the layout is repeatable.
    std::ranges::stable_sort(sprites, std::greater{}, [](const Sprite& s) { return s.canvas.height(); });
    int x = 0, top = 0, bottom = 0;
    for (Sprite& sprite : sprites) {
        const int width = sprite.canvas.width() + 2 * kBleed;
        if (x + width > kSheetWidth) {
            x = 0;
            top = bottom;
        }
        // Points at the picture itself, inside its margin: after a sprite 100 wide at x = 2, the
        // next cell starts at 104 and its picture at 106.
        sprite.x = x + kBleed;
        sprite.y = top + kBleed;
        x += width;
        bottom = std::max(bottom, top + sprite.canvas.height() + 2 * kBleed);
    }
    return bottom;
}

std::string borderOf(const Step& picture) {
    // Borders are all or none: with a fourth argument present, the other three sides must follow
    // or number() throws.
    if (picture.arguments.size() <= kFirstBorderArgument) return {};
    // Drawings give borders in units, while the index counts pixels of the sheet.
    const auto side = [&](size_t i) { return picture.number(kFirstBorderArgument + i) * kScale; };
    return fmt::format(R"(,"border":[{},{},{},{}])", side(0), side(1), side(2), side(3));
}

std::string indexEntry(const Sprite& sprite) {
    // The border text brings its own leading comma, so an empty one still leaves valid JSON.
    return fmt::format(R"("{}":{{"x":{},"y":{},"w":{},"h":{}{}}})", sprite.name, sprite.x, sprite.y,
                       sprite.canvas.width(), sprite.canvas.height(), sprite.border);
}

}  // namespace

Atlas packAtlas(const Studio& studio) {
    std::vector<Sprite> sprites;
    for (const std::string& name : studio.sketchbook.pictures())
        sprites.push_back(
            {name, paintPicture(studio, name, kScale), borderOf(studio.sketchbook.drawing(name))});
    return packSprites(std::move(sprites));
}

Atlas packSprites(std::vector<Sprite> sprites) {
    // Rounds up to a power of two: 1100 becomes 2048, and no sprites at all give a height of 1.
    const unsigned height = std::bit_ceil(static_cast<unsigned>(arrange(sprites)));
    Canvas sheet({kSheetWidth, static_cast<double>(height)}, 1);
    std::vector<std::string> entries;
    for (const Sprite& sprite : sprites) {
        sheet.paste(sprite.canvas, sprite.x, sprite.y, kBleed);
        entries.push_back(indexEntry(sprite));
    }
    return {std::move(sheet),
            fmt::format("{{\"scale\":{},\"sprites\":{{\n{}\n}}}}\n", kScale, fmt::join(entries, ",\n"))};
}

}  // namespace art
