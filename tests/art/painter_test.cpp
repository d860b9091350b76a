/*
 * Paints tiny drawings from text and compares the pixels, the bytes or the error message with what
 * is expected. The fixture writes a palette and a drawing to a temporary folder, reads them into a
 * studio and paints the picture "p". Casting rules, which choose the roles handed to a drawing,
 * are tested on their own from a file in the same folder.
 */
#include "art/ink/painter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "art/products/casting.h"
#include "base/files.h"
#include "engine/gfx/image.h"
#include "support/temp_dir.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PainterTest : public testing::Test {
protected:
    std::filesystem::path fileWith(const std::string& name, std::string_view text) const {
        Files::write(m_folder.path() / name, text);
        return m_folder.path() / name;
    }

    /// The PNG of the picture "p" of a drawing.
    std::string paint(std::string_view drawing, const art::Roles& roles = {}, const std::string& seed = {}) {
        // The palette knows just red and blue, which is why green can serve as a missing colour
        // below. Palette and drawing are written anew on each call, so one test can paint several
        // times.
        art::Studio studio{art::Palette(fileWith("palette.txt", "red #ff0000\nblue #0000ff\n")), {}};
        studio.sketchbook.read(fileWith("p.ink", drawing));
        return art::paintPicture(studio, "p", 1, roles, seed).png();
    }

    /// A picture's first row as letters: r for red, b for blue, a dot where nothing is painted.
    static std::string colorsOf(const std::string& png) {
        const engine::Image image = engine::decodeImage(png).value();
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const engine::Color32 pixel = image.pixel(x, 0);
            // Only full transparency counts as empty; a mixed colour goes to the stronger of red
            // and blue.
            row += pixel.a == 0 ? '.' : pixel.r > pixel.b ? 'r' : 'b';
        }
        return row;
    }

    TempDir m_folder;
};

TEST_F(PainterTest, PlacesRepeatsClipsAndCasts) {
    // The picture is six pixels wide. Three dots 2 apart land on 0, 2 and 4; a dot at 2 with size
    // 2 covers 2 and 3. Mirrored at 3, pixels 0 and 1 reappear as 5 and 4. The red rectangle from
    // 3 to 5 shows only at 3, where the blue one it follows ends.
    const std::pair<const char*, const char*> cases[] = {
        {"repeat 3 2 0 | use dot", "r.r.r."},
        {"use dot 2 0 2 tone=blue\nuse dot", "r.bb.."},
        {"mirror 3 | fill red~blue : rect 0 0 2 1", "rb..br"},
        {"fill blue : rect 1 0 3 1 | fill red : rect 3 0 3 1", ".bbr.."},
        {"use dot tone=tone/0\nuse $mark 1\nuse dot_none", ".r...."},
    };
    for (const auto& [steps, expected] : cases) {
        const std::string drawing =
            "part dot | fill tone : rect 0 0 1 1\npicture p 6 1 {\n" + std::string(steps) + "\n}\n";
        EXPECT_EQ(colorsOf(paint(drawing, {{"tone", "red"}, {"mark", "dot"}})), expected) << steps;
    }
}

TEST_F(PainterTest, TheSeedAloneDecidesTheAccidents) {
    const char* drawing = "picture p 40 40 | strands red 1 9 : 0,0 5,40 ; 40,0 30,40\n";
    // Whole PNG files are compared, so the encoding must be repeatable as well as the strokes.
    EXPECT_EQ(paint(drawing, {}, "7"), paint(drawing, {}, "7"));
    EXPECT_NE(paint(drawing, {}, "7"), paint(drawing, {}, "8"));
}

TEST_F(PainterTest, AFaultNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"fill green : rect 0 0 1 1\n}", "p.ink:2: no such colour: green"},
        {"fill red : rect 0 0 1\n}", "p.ink:2: too few numbers"},
        {"smudge red\n}", "p.ink:2: no such verb"},
        {"use hat_$hat\n}", "p.ink:2: nothing is cast as $hat"},
        {"grain 1", "p.ink:1: this block is never closed"},
    };
    for (const auto& [steps, message] : cases) {
        const std::string drawing = "picture p 4 4 {\n" + std::string(steps);
        EXPECT_THAT([&] { paint(drawing); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST_F(PainterTest, LaterCastingRulesOverrideForThoseTheyFit) {
    // Before the colon stand the conditions, all of which must hold; none at all fits everyone.
    // The man of 6 who is old fits all three rules and gets the last one's fur, while the old
    // woman fits only the first.
    const art::Casting casting(fileWith("looks.txt", ": hat=cap\nold man : hat=hood\n5-6 man : hat=fur\n"));
    EXPECT_EQ(casting.rolesOf({4, {"man"}}).at("hat"), "cap");
    EXPECT_EQ(casting.rolesOf({7, {"man", "old"}}).at("hat"), "hood");
    EXPECT_EQ(casting.rolesOf({6, {"man", "old"}}).at("hat"), "fur");
    EXPECT_EQ(casting.rolesOf({6, {"woman", "old"}}).at("hat"), "cap");
}

}  // namespace
