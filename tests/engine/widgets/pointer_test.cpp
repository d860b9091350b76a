/*
 * Follows a pointer event from the canvas to the widget that takes it: who is hit, what counts as
 * a click or a drag, and what a handler may do to its own widget. The tests collect calls in a
 * string, so that a missing or extra call shows as clearly as a wrong order. The last test turns
 * to the calls a widget gets when it is shown, hidden or stepped.
 */
#include "base/tasks.h"
#include "engine/app/overlay.h"
#include "engine/widgets/canvas_fixture.h"

namespace engine {
namespace {

using Pointer = CanvasTest;
constexpr Vec2 kMiddle{640, 360};

TEST_F(Pointer, TheTopmostHitWinsAndIsKeptFromTheMap) {
    std::string clicks;
    Button& under = canvas.add<Button>("under").onClick([&] { clicks += 'u'; });
    Button& over = canvas.add<Button>("over", "text").onClick([&] { clicks += 'o'; });
    EXPECT_TRUE(clickAt(kMiddle));
    // The driver refuses to click a button that another one covers.
    EXPECT_THROW(driver::click(under), std::runtime_error);
    // A disabled button calls no handler but still takes the click, so nothing reaches the one
    // beneath.
    over.enabled(false);
    EXPECT_TRUE(clickAt(kMiddle));
    over.enabled(true).passThrough();
    clickAt(kMiddle);
    over.passThrough(false);
    // The layer outranks the order among siblings, so bringing the other to the front does not
    // help it.
    under.layer(1);
    over.toFront();
    clickAt(kMiddle);
    EXPECT_EQ(clicks, "ouu");

    EXPECT_TRUE(isOverOverlay(kMiddle));
    EXPECT_FALSE(isOverOverlay({5, 5}));
    EXPECT_FALSE(clickAt({5, 5}));
}

TEST_F(Pointer, HitsRespectClippingAndRotation) {
    Widget& window = canvas.add("window").size(100, 100);
    // Turned upright, the bar reaches 200 above and below the middle but only 10 to either side.
    Widget& bar = window.add("bar").size(400, 20).rotation(90).touchable();
    EXPECT_EQ(canvas.hitTest(kMiddle + Vec2{0, 150}), &bar);
    EXPECT_EQ(canvas.hitTest(kMiddle + Vec2{40, 0}), nullptr);
    // The clip cuts the touchable part as well, to 50 from the middle.
    window.clip();
    EXPECT_EQ(canvas.hitTest(kMiddle + Vec2{0, 150}), nullptr);
}

TEST_F(Pointer, APressThatLeavesOrDragsIsNoClick) {
    std::string seen;
    Button& button = canvas.add<Button>("button").onClick([&] { seen += "click "; });
    pointer(PointerPhase::Down, kMiddle);
    EXPECT_TRUE(button.isPressed() && button.isHovered());
    // The release belongs to the button that was pressed, so it is taken even out here, without a
    // click.
    EXPECT_TRUE(pointer(PointerPhase::Up, {5, 5}));
    EXPECT_FALSE(button.isPressed() || button.isHovered());

    button.on(Gesture::Drag,
              [&](const GestureEvent& event) { seen += std::to_string(int(event.delta.x)) + ' '; });
    button.on(Gesture::EndDrag, [&](const GestureEvent&) { seen += "end "; });
    // A move of 3 is still a click; one of 30 is a drag and no longer clicks.
    for (const float distance : {3.0f, 30.0f}) {
        pointer(PointerPhase::Down, kMiddle);
        pointer(PointerPhase::Move, kMiddle + Vec2{distance, 0});
        pointer(PointerPhase::Up, kMiddle + Vec2{distance, 0});
    }
    button.muteHandlers(true);
    clickAt(kMiddle);
    EXPECT_EQ(seen, "click 30 end ");
}

TEST_F(Pointer, AHandlerMayRemoveItsOwnPanelAndWait) {
    Widget& panel = canvas.add("panel");
    Button& button = panel.add<Button>("close", "Close");
    const Handle<Button> handle = button;
    std::string after;
    button.onClick([&, note = std::string(40, 'x')] {
        // The button goes with its panel, yet the rest of this handler still reads it.
        panel.remove();
        after = button.text();
        // Suspends the handler until a later frame. What it captured has to outlast the removed
        // button, as the next line reads it.
        tasks::nextFrame();
        after = note;
    });
    driver::clickText("Close");
    EXPECT_FALSE(handle);
    EXPECT_EQ(canvas.find("close"), nullptr);
    EXPECT_EQ(after, "Close");

    canvas.advance(0);
    tasks::runFrame(0);
    EXPECT_EQ(after, std::string(40, 'x'));
}

TEST_F(Pointer, APanelHearsOfShowingHidingAndFixedSteps) {
    struct Spy : Widget {
        explicit Spy(std::string& log) : log(log) {}
        void becameVisible() override { log += '+'; }
        void becameHidden() override { log += '-'; }
        void fixedUpdate(float) override { log += '.'; }
        std::string& log;
    };
    std::string log;
    {
        Canvas other;
        Widget& outer = other.add("outer");
        // The widget is visible from the start, so show adds no second call.
        outer.add<Spy>(log).show();
        // 0.05 seconds hold two fixed steps. While the parent is hidden, none are made.
        other.advance(0.05f);
        outer.hide();
        other.advance(0.04f);
        outer.show();
    }
    // The last minus comes from the end of the canvas, which is why it lives in a block of its
    // own.
    EXPECT_EQ(log, "+..-+-");
}

}  // namespace
}  // namespace engine
