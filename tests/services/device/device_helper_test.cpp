/*
 * Checks how DeviceHelper fits the canvas to the screen, and what it tells about the graphics
 * device. A Watcher has to be alive for the helper to follow scene loads, window changes, memory
 * warnings and the F4 key. The results are read back through static functions, so each case makes
 * its own Watcher. The windows are virtual, with Display::None or Offscreen.
 */
#include "services/device/device_helper.h"

#include <utility>

#include <gtest/gtest.h>

#include "base/log.h"
#include "base/platform.h"
#include "engine/app/app.h"
#include "engine/app/loop.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"

namespace {

using namespace engine;

TEST(DeviceHelper, TheScreensDiagonalChoosesTheReferenceResolution) {
    struct Case {
        float dpi;
        int level;
        IVec2 canvas;
    };
    const App app({.display = Display::None, .size = {2400, 1080}});  // a diagonal of 2632 pixels
    // The diagonal in inches picks the level: 2632 / 431 is about 6, / 250 about 10.5 and / 97
    // about 27. A dpi of 0 counts as the smallest. The reference height is then widened to the
    // screen's shape: 640 * 2400 / 1080 = 1422.
    for (const Case& device :
         {Case{0, 0, {1422, 640}}, {431, 0, {1422, 640}}, {250, 1, {2400, 1080}}, {97, 2, {3200, 1440}}}) {
        const DeviceHelper::Watcher watcher;
        const Canvas canvas;
        DeviceHelper::adjustCanvas({{2400, 1080}, device.dpi, {100, 0, 2200, 1080}});
        EXPECT_EQ(DeviceHelper::ResolutionLevel(), device.level) << device.dpi;
        EXPECT_EQ(DeviceHelper::UIScreenSize(), device.canvas) << device.dpi;
        // The safe area begins 100 pixels into 2400, a twenty-fourth of the width, and keeps that
        // share on the canvas.
        EXPECT_NEAR(DeviceHelper::UISafeArea().x, device.canvas.x / 24.0f, 0.1f) << device.dpi;
    }
}

TEST(DeviceHelper, FollowsScenesTheWindowAndMemoryWarnings) {
    struct WithCanvas : Scene {
        Canvas canvas{{640, 360}};
    };
    registerScene<WithCanvas>("with canvas");
    App app({.display = Display::None});
    const Log::Capture log;
    const DeviceHelper::Watcher watcher;
    EXPECT_TRUE(log.contains("no canvas?"));

    std::string heard;
    const Connection adjusted = DeviceHelper::OnCanvasAdjusted().connect([&] { heard += 'a'; });
    const Connection low = DeviceHelper::lowmemorydelegate().connect([&] { heard += 'm'; });
    app.loadScene("with canvas");
    EXPECT_EQ(DeviceHelper::UISize(), IVec2(320, 180));
    screen::resize({1440, 720});
    app.step();
    // The height of 360 is kept and the width follows the window's 2:1 shape.
    EXPECT_EQ(DeviceHelper::UIScreenSize(), IVec2(720, 360));
    loop().lowMemory.emit();
    // One 'a' for the scene's load, one for the resize, then the memory warning.
    EXPECT_EQ(heard, "aam");
}

TEST(DeviceHelper, F4SwitchesFullScreenOnADesktopOnlyAtTheChosenResolutionBothWays) {
    App app({.display = Display::None, .size = {800, 600}});
    const DeviceHelper::Watcher watcher;
    const auto afterF4 = [&] {
        // Press and release both go in, so that the next call is a new press.
        input::inject(KeyEvent{Key::F4, true});
        input::inject(KeyEvent{Key::F4, false});
        app.stepFor(0.1f);
        return std::pair{screen::fullscreen(), screen::size()};
    };
    EXPECT_EQ(afterF4(), std::pair(true, IVec2(1136, 640)));
    // Put back to another size, so that leaving full screen has to set the resolution itself.
    screen::resize({800, 600});
    EXPECT_EQ(afterF4(), std::pair(false, IVec2(1136, 640)));
    Platform::setFacts({.system = Platform::System::Android});
    EXPECT_EQ(afterF4(), std::pair(false, IVec2(1136, 640)));
}

TEST(DeviceHelper, TellsTheGlVersionInHexadecimalAndThePictureFormatsItDraws) {
    EXPECT_EQ(DeviceHelper::getGLESVersion(), "0");
    EXPECT_EQ(DeviceHelper::supportedTextureFormats(), "") << "no device is asked without a context";
    const App app({.display = Display::Offscreen});
    EXPECT_TRUE(DeviceHelper::getGLESVersion().starts_with("3000"));
    const std::string formats = DeviceHelper::supportedTextureFormats();
    EXPECT_TRUE(formats.starts_with("Alpha8++++RGB24++++RGBA32++++ARGB32++++")) << formats;
    // Every name ends in ++++, so searching with it cannot match a longer name that merely begins
    // the same.
    EXPECT_NE(formats.find("ETC_RGB4++++"), std::string::npos) << "every OpenGL ES 3 draws ETC";
}

}  // namespace
