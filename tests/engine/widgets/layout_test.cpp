/*
 * Checks the rectangles that anchors, rows, columns and grids give their children on a canvas of
 * 1280 x 720, with y running upward. A frame is in the units of the parent, a screen rectangle in
 * pixels. Sizes and frames are read straight after a change, so the layout has to bring itself up
 * to date when asked; only the resized screen is followed by a step of the canvas.
 */
#include "engine/widgets/canvas_fixture.h"

namespace engine {
namespace {

using WidgetLayout = CanvasTest;

TEST_F(WidgetLayout, AnchorsRunInwardAndFollowTheScreen) {
    // The offsets run inward from the corner: 1280 - 10 - 100 = 1170 and 720 - 20 - 50 = 650.
    Widget& corner = canvas.add("corner").at(Align::TopRight, 10, 20).size(100, 50);
    // The margin comes off both ends, 1280 - 2 * 5 = 1270, and lifts the bar by 2.
    Widget& bar = canvas.add("bar").dock(Align::Bottom, 40).margin({5, 2});
    Widget& centred = canvas.add("centred").size(200, 100).position(0, 30);
    EXPECT_THAT(corner.frame(), IsRect(1170, 650, 100, 50));
    EXPECT_THAT(bar.frame(), IsRect(5, 2, 1270, 40));
    EXPECT_THAT(centred.frame(), IsRect(540, 340, 200, 100));

    // The smaller ratio decides the scale: 1440 / 720 = 2, not 3000 / 1280. The corner's offsets
    // and size double with it.
    screen::resize({3000, 1440});
    canvas.advance(0);
    EXPECT_THAT(corner.screenRect(), IsRect(2780, 1300, 200, 100));
    // The point is in pixels and names the pivot, here the centre, so the corner lands 200 and 100
    // before it.
    centred.moveToScreen({400, 300});
    EXPECT_THAT(centred.screenRect(), IsRect(200, 200, 400, 200));
}

// A box placed at a point moves by as little as it takes to lie whole on the screen, in a scaled parent too;
// one wider or taller than the screen keeps its left and top edges in sight.
TEST_F(WidgetLayout, ABoxPlacedAtAPointIsKeptWholeOnTheScreen) {
    Widget& scaled = canvas.add("scaled").size(640, 360).scale(2);
    // Doubled, the box is 200 x 100 pixels, and the pivot puts the middle of its lower edge on the
    // point.
    Widget& box = scaled.add("box").size(100, 50).pivot({0.5f, 0});
    const struct {
        Vec2 at;
        Vec2 moved;
        Rect whole;
    } cases[] = {
        {{640, 360}, {0, 0}, {540, 360, 200, 100}},
        {{1270, 700}, {-90, -80}, {1080, 620, 200, 100}},
        {{-30, -40}, {130, 40}, {0, 0, 200, 100}},
    };
    // In the second case the box spans 1170 to 1370 and 700 to 800, so it moves back by 90 and 80.
    for (const auto& [at, moved, whole] : cases) {
        box.moveToScreen(at);
        EXPECT_EQ(box.keepOnScreen(), moved);
        EXPECT_THAT(box.screenRect(), IsRect(whole.x, whole.y, whole.width, whole.height));
    }
    box.size(800, 400).moveToScreen({640, 0});
    box.keepOnScreen();
    // From x -160 the left edge moves to 0; the top comes down from 800 to 720, leaving the bottom
    // at -80.
    EXPECT_THAT(box.screenRect(), IsRect(0, -80, 1600, 800)) << "its left and top edges in sight";
}

TEST_F(WidgetLayout, ARowSharesWhatIsLeftAndSkipsHiddenChildren) {
    Widget& row = canvas.addRow("row", 10).padding(5).size(430, 60);
    Widget& fixed = row.add("fixed").size(100, 20);
    Widget& one = row.add("one").grow();
    Widget& two = row.add("two").grow(2);
    // A child with an anchor of its own takes no part in the row, whatever its size.
    row.add("badge").at(Align::TopLeft).size(999, 999);
    EXPECT_THAT(fixed.frame(), IsRect(5, 20, 100, 20));
    // 420 inside the padding, less 100 and two gaps of 10, leaves 300 to share as 1 to 2.
    EXPECT_THAT(one.frame(), IsRect(115, 5, 100, 50));
    EXPECT_THAT(two.frame(), IsRect(225, 5, 200, 50));

    one.hide();
    // A hidden child gives up its gap as well: 420 - 100 - 10 = 310.
    EXPECT_THAT(two.frame(), IsRect(115, 5, 310, 50));
    two.hide();
    row.pack(Align::TopRight);
    // With nothing left to grow, the packing counts: 430 - 5 - 100 = 325 across and 60 - 5 - 20 =
    // 35 up.
    EXPECT_THAT(fixed.frame(), IsRect(325, 35, 100, 20));
}

TEST_F(WidgetLayout, ADialogGrowsWithItsWrappedTextEvenWhileHidden) {
    Widget& dialog = canvas.addColumn("dialog", 10).padding(20).width(120).hide();
    Label& text = dialog.add<Label>("text", "天下").fontSize(20).wrap();
    Widget& footer = dialog.add("footer").height(30);
    // Padding 40, gap 10, one line of 25 and the footer's 30.
    EXPECT_EQ(dialog.height(), 105);

    text.text("天下大势分久必合合");
    // The preferred width is that of the unwrapped text, nine characters of 20. Wrapped at 80 they
    // need three lines, 75 high, so the dialog grows by 50.
    EXPECT_EQ(text.preferredWidth(), 180);
    EXPECT_EQ(dialog.height(), 155);
    EXPECT_THAT(text.frame(), IsRect(20, 60, 80, 75));
    EXPECT_THAT(footer.frame(), IsRect(20, 20, 80, 30));
}

TEST_F(WidgetLayout, ACrowdedRowNarrowsItsTextsButNotItsFixedParts) {
    Widget& row = canvas.addRow("row").width(110);
    Widget& icon = row.add("icon").size(50, 50);
    Label& text = row.add<Label>("text", "天下大势").fontSize(20);
    EXPECT_EQ(icon.width(), 50);
    // The row lacks 20 for the 50 and 80 asked for. The text alone gives way, and its font shrinks
    // to 60 / 4 = 15.
    EXPECT_EQ(text.width(), 60);
    EXPECT_EQ(text.textLayout().fontSize, 15);
}

TEST_F(WidgetLayout, AGridFillsRowByRow) {
    // With 0 columns the grid takes as many as fit: 3 * 100 + 2 * 10 = 320.
    for (const int columns : {3, 0}) {
        Widget& grid = canvas.addGrid("grid", columns, 10).width(320);
        for (int i = 0; i < 5; ++i) grid.add().size(100, 40);
        EXPECT_EQ(grid.height(), 90);
        EXPECT_THAT(grid.children()[4]->frame(), IsRect(110, 0, 100, 40));
    }
}

TEST_F(WidgetLayout, APanelTooLargeForTheScreenIsScaledWhole) {
    Widget& panel = canvas.add("panel").size(2000, 1440).fitParent();
    // 1280 / 2000 is 0.64 and 720 / 1440 is 0.5; the smaller one scales both sides.
    EXPECT_THAT(panel.screenRect(), IsRect(140, 0, 1000, 720));
    panel.size(200, 100);
    // A panel that fits is not enlarged.
    EXPECT_THAT(panel.screenRect(), IsRect(540, 310, 200, 100));
}

TEST_F(WidgetLayout, FindSkipsContainersAndPrefersWhatIsShown) {
    Widget& closed = canvas.add("notice").hide().addRow("buttons").add<Button>("ok");
    Widget& open = canvas.add("confirm").addRow("buttons").add<Button>("ok");
    // The hidden button was added first, yet the one in sight is preferred.
    EXPECT_EQ(canvas.find("ok"), &open);
    // A path may leave out containers between its parts, and reaches a hidden widget if nothing
    // shown matches.
    EXPECT_EQ(canvas.find("notice/ok"), &closed);
    EXPECT_EQ(open.path(), "confirm/buttons/ok");
    EXPECT_EQ(canvas.find("confirm/back"), nullptr);
    // The name exists but is no slider, which get treats like a missing widget.
    EXPECT_THROW(canvas.get<Slider>("ok"), std::out_of_range);
}

}  // namespace
}  // namespace engine
