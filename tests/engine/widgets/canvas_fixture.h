// A canvas without a window, on which one unit is one pixel.
#pragma once

#include <gmock/gmock.h>

#include "engine/app/screen.h"
#include "engine/widgets/driver.h"
#include "engine/widgets/widgets.h"

namespace engine {

// Gives a test a canvas fitted to the initial screen size. The screen outlives the test, so the
// size is set again on the way in and out.
class CanvasTest : public testing::Test {
protected:
    CanvasTest() {
        screen::resize(screen::kInitialSize);
        // The canvas member is built before this body has set the size.
        canvas.fitScreen();
    }
    ~CanvasTest() override { screen::resize(screen::kInitialSize); }

    bool pointer(PointerPhase phase, Vec2 pixel) { return canvas.dispatch(PointerEvent{phase, pixel}); }
    // Returns whether the release was taken; the answer to the press is dropped.
    bool clickAt(Vec2 pixel) {
        pointer(PointerPhase::Down, pixel);
        return pointer(PointerPhase::Up, pixel);
    }

    Canvas canvas{screen::kInitialSize};
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.width << " x " << arg.height;
    return glm::distance(Vec4(arg.min(), arg.size()), Vec4(x, y, width, height)) < 0.01f;
}

}  // namespace engine
