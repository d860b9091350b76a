/*
 * Paints a canvas into flat batches and reads the result back from the vertices. A quad is four
 * vertices in a row, with opposite corners first and last, from which quad rebuilds its rectangle.
 * The frame and the atlas belong to the fixture: painting again replaces the frame's contents,
 * while the atlas carries its glyphs over from one painting to the next. Several tests depend on
 * that to fill the atlas or compare sizes.
 */
#include "engine/widgets/atlas.h"
#include "engine/widgets/canvas_fixture.h"

namespace engine {
namespace {

class Painting : public CanvasTest {
protected:
    void paint() { canvas.paintInto(frame, atlas); }
    // Uses at, so a quad that was not drawn throws instead of reading past the end.
    Rect quad(std::size_t index) const {
        return Rect::between(frame.vertices.at(4 * index).position,
                             frame.vertices.at(4 * index + 3).position);
    }

    /// 20 x 20 pixels of a larger sheet, at two pixels to the unit.
    static SpritePtr frameSprite() {
        SpritePtr sprite = makeSprite(std::make_shared<Texture>(Image(64, 64)), {8, 4, 8, 4});
        sprite->rect = {2, 2, 20, 20};
        sprite->pixelsPerUnit = 200;
        return sprite;
    }

    Atlas atlas{256};
    FlatBatches frame;
};

TEST_F(Painting, NineSlicesKeepTheirBorders) {
    canvas.add<Picture>("frame", frameSprite()).at(Align::BottomLeft).size(100, 50);
    paint();
    // Borders of 8 and 4 pixels are 4 and 2 units. The slices run row by row from the lower left,
    // so 4 is the middle and 8 the upper right.
    EXPECT_THAT(quad(0), IsRect(0, 0, 4, 2));
    EXPECT_THAT(quad(4), IsRect(4, 2, 92, 46));
    EXPECT_THAT(quad(8), IsRect(96, 48, 4, 2));
}

TEST_F(Painting, AGaugeIsCutAndNotSqueezed) {
    const auto texture = std::make_shared<Texture>(Image(8, 8));
    canvas.add<Picture>("gauge", texture).at(Align::BottomLeft).size(100, 10).fillAmount(0.25f);
    paint();
    EXPECT_THAT(quad(0), IsRect(0, 0, 25, 10));
    // The texture ends at a quarter too; had it still ended at 1, the picture would be squeezed.
    EXPECT_EQ(frame.vertices[3].uv, Vec2(0.25f, 1));
}

TEST_F(Painting, SpritesTextAndClipsMakeOneBatch) {
    const SpritePtr sprite = frameSprite();
    Widget& list = canvas.addColumn("list").background(kBlack);
    for (int i = 0; i < 10; ++i)
        list.addRow("row").background(sprite).clip().add<Label>("cell", "洛阳").outline();
    paint();
    EXPECT_EQ(frame.batches.size(), 1u);
    // One quad for the list; then for each row nine slices and two quads for either of its two
    // outlined characters.
    EXPECT_EQ(frame.vertices.size(), 4u * (1 + 10 * (9 + 4)));
}

// A title of some 200 lines was drawn over the whole screen around its row.
TEST_F(Painting, ALabelDrawsNoLineOutsideItsBox) {
    // Six lines of size 20 are far taller than the box, and shrinking is off so that they stay so.
    Label& label = canvas.add<Label>("label", "a\nb\nc\nd\ne\nf").shrink(false).fontSize(20);
    label.at(Align::Center).size(200, 30);
    paint();
    const Rect box = label.screenRect();
    // Without any vertices the loop below would pass while checking nothing.
    ASSERT_FALSE(frame.vertices.empty());
    for (std::size_t glyph = 0; glyph < frame.vertices.size() / 4; ++glyph) {
        EXPECT_GE(quad(glyph).y, box.y - 10) << glyph;
        EXPECT_LE(quad(glyph).top(), box.top() + 10) << glyph;
    }
    // A single line taller than its box must still be drawn, or a slightly low label would be
    // blank.
    label.text("one line, which may stand out a little").size(200, 4);
    paint();
    EXPECT_FALSE(frame.vertices.empty());
}

TEST_F(Painting, GlyphsAreRenderedForTheScreensPixelsAndAFullAtlasStartsOver) {
    Label& label = canvas.add<Label>("label", "漢").fontSize(30);
    paint();
    const float small = quad(0).width;
    screen::resize({2560, 1440});
    // At twice the scale these are 28 glyphs of about 60 x 60 pixels, more than 256 x 256 can
    // hold.
    for (const char* text :
         {"天下大势", "分久必合", "周末七国", "并入于秦", "及灭之后", "楚汉又争", "漢高祖起"}) {
        label.text(text);
        paint();
        // Four glyphs of four vertices: none may be lost in the painting during which the atlas
        // starts over.
        ASSERT_EQ(frame.vertices.size(), 16u) << text;
    }
    EXPECT_NEAR(quad(0).width, 2 * small, 3);
    // One texel to one pixel, so the glyph was rendered anew and not stretched from the smaller
    // one.
    EXPECT_FLOAT_EQ((frame.vertices[3].uv.x - frame.vertices[0].uv.x) * 256, quad(0).width);
}

// An atlas that starts low grows, within the frame that overflowed it, until all of that frame fits.
TEST_F(Painting, AnAtlasThatStartsLowGrowsUntilTheFrameFits) {
    Atlas low{256, 32};
    Widget& column = canvas.addColumn("column");
    for (const char* text : {"天下大势", "分久必合", "周末七国", "并入于秦", "及灭之后", "楚汉又争"})
        column.add<Label>("label", text).fontSize(40);
    canvas.paintInto(frame, low);
    EXPECT_FALSE(low.overflowed());
    EXPECT_GT(low.texture()->height(), 32);
    EXPECT_EQ(frame.vertices.size(), 4u * 24);
    // Growing changes what a texture coordinate means, so glyphs placed before the last growth
    // need coordinates for the final height.
    EXPECT_FLOAT_EQ((frame.vertices[3].uv.y - frame.vertices[0].uv.y) * low.texture()->height(),
                    quad(0).height);
}

// What an atlas has handed out lately it hands out again at once, but not once it has started over.
TEST_F(Painting, AGlyphAskedForAgainIsWhereTheAtlasPutItLast) {
    const GlyphKey first{.character = U'漢', .pixelSize = 30};
    const GlyphKey second{.character = U'魏', .pixelSize = 30};
    const Rect firstPlace = atlas.glyph(first).uv;
    const Rect secondPlace = atlas.glyph(second).uv;
    EXPECT_NE(firstPlace.x, secondPlace.x);
    EXPECT_EQ(atlas.glyph(second).uv.x, secondPlace.x);
    EXPECT_EQ(atlas.glyph(first).uv.x, firstPlace.x);

    atlas.clear();
    // After clearing, places are given out from the start again, so a remembered place would now
    // show another glyph.
    EXPECT_EQ(atlas.glyph(second).uv.x, firstPlace.x);
    EXPECT_GT(atlas.glyph(first).uv.x, firstPlace.x);
}

TEST_F(Painting, InkOpacityAndGreyPassDown) {
    Widget& panel = canvas.add("panel").ink(Color::rgb(0xffffff)).opacity(0.5f).enabled(false);
    panel.add<Label>("label", "a<color=#ffff00>b");
    paint();
    // Colours are multiplied by their alpha: white at half opacity is 0.5 in all four parts.
    EXPECT_EQ(frame.vertices[0].color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(frame.vertices[4].color, (Color{0.5f, 0.5f, 0, 0.5f}));
    EXPECT_EQ(frame.vertices[0].grey, 1);

    panel.ink(kBlack).opacity(1);
    paint();
    // Opacity is back at 1, so the low red comes from darkening the markup's colour to suit the
    // black ink.
    EXPECT_LT(frame.vertices[4].color.r, 0.5f) << "yellow cannot be read on paper";
}

}  // namespace
}  // namespace engine
