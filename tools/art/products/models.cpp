/*
 * Turns the sketchbook's sculptures into model files, an atlas of soldiers and a sheet for
 * viewing. All three start from sculpt(): the files store its result as text, while the two kinds
 * of picture hand it to likeness() with a viewpoint. Sprite names are built from loop positions,
 * so the order of the stride tables is part of what the atlas's users see.
 */
#include "art/products/models.h"

#include <array>

#include <fmt/format.h>

#include "art/clay/likeness.h"
#include "art/clay/sculptor.h"
#include "base/codec.h"
#include "base/files.h"

namespace art {
namespace {

struct Heading {
    const char* name;
    double yaw;
};

constexpr std::array kArms{"jian", "qiang", "ji", "nu", "qi"};
// Straight up and down are a little askew, or a levelled weapon would be a dot.
constexpr Heading kHeadings[] = {{"u", -70}, {"lu", -150}, {"ld", 150}, {"d", 70}, {"rd", 30}, {"ru", -30}};
// Strides in frame order. The zero between the two extremes appears twice, so that the last frame
// leads back into the first.
constexpr std::array kStrides{"1", "0", "-1", "0"};
constexpr std::array kPorterStrides{"1", "0.3", "-0.8", "-0.8", "0.3"};
// Four strides give the suffixes 0, 10, 20 and 30, as in "jian_u_20".
constexpr int kFrameNumberStep = 10;
constexpr Color kMagenta{1, 0, 1};

Canvas soldier(const Studio& studio, const std::string& arm, double yaw, const char* stride) {
    return likeness(sculpt(studio, "soldier_" + arm, {{"stride", stride}}),
                    {.side = 64,
                     .span = 2,
                     .footing = 7,
                     .yaw = yaw,
                     .pitch = 22,
                     .inkWidth = 0.8,
                     .ink = studio.palette.color("ink"),
                     .team = kMagenta});
}

}  // namespace

void writeModels(const Studio& studio, const std::filesystem::path& out) {
    for (const std::string& name : studio.sketchbook.models()) {
        Files::write(out / "prefabs" / (name + ".mdl"), modelText(sculpt(studio, name)));
        // These models get a second file, outside prefabs: "sheshis/x" yields
        // prefabs/sheshis/x.mdl and also sheshis/x.model, whose encoded JSON refers to
        // "prefabs/sheshis/x" without an extension.
        if (name.starts_with("sheshis/")) {
            Files::write(out / (name + ".model"),
                         Misc::Base64Encode(fmt::format(R"({{"model":"prefabs/{}"}})", name)));
        }
    }
}

// Five arms, six headings and four strides make 120 sprites; the five porters bring the total to
// 125.
Atlas drawSoldiers(const Studio& studio) {
    std::vector<Sprite> sprites;
    for (const char* arm : kArms) {
        for (const Heading& heading : kHeadings) {
            for (size_t frame = 0; frame < kStrides.size(); ++frame) {
                sprites.push_back({fmt::format("{}_{}_{}", arm, heading.name, frame * kFrameNumberStep),
                                   soldier(studio, arm, heading.yaw, kStrides[frame])});
            }
        }
    }
    // Porters face one way only, and their frames count from 1: zoru1 to zoru5.
    for (size_t frame = 0; frame < kPorterStrides.size(); ++frame)
        sprites.push_back(
            {fmt::format("zoru{}", frame + 1), soldier(studio, "zoru", 30, kPorterStrides[frame])});
    return packSprites(std::move(sprites));
}

Canvas modelSheet(const Studio& studio, const std::string& prefix, double span) {
    constexpr int kColumns = 10, kCell = 180;
    std::vector<std::string> names = studio.sketchbook.models();
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    // Rounds up, so that a partly filled last row still has room: 23 models need (23 + 9) / 10 = 3
    // rows.
    const int count = static_cast<int>(names.size()), rows = (count + kColumns - 1) / kColumns;
    Canvas sheet({kColumns, static_cast<double>(rows)}, kCell);
    const Viewpoint view{.side = kCell,
                         .span = span,
                         .footing = kCell * 0.3,
                         .yaw = 15,
                         .pitch = 40,
                         .inkWidth = 0.5,
                         .ink = studio.palette.color("ink"),
                         .team = studio.palette.color("cinnabar")};
    // The products are evaluated from left to right: index 23 lands in column 3 and row 2, at x
    // 540 and y 360.
    for (int i = 0; i < count; ++i)
        sheet.paste(likeness(sculpt(studio, names[i]), view), i % kColumns * kCell, i / kColumns * kCell, 0);
    return sheet;
}

}  // namespace art
