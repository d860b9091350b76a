#include <cstdlib>
#include <string_view>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/app/app.h"
#include "engine/app/window.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"

// Last, as it brings Xlib's macros.
#include <SDL2/SDL_syswm.h>
#include <X11/Xutil.h>

namespace engine {
namespace {

bool inRealWindow() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return std::getenv("DISPLAY") && driver && std::string_view(driver) == "x11";
}

// What the X server shows in the window, rows from the bottom, as `App::capture` gives them.
Image windowPicture() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(Window::shown(), &info) || info.subsystem != SDL_SYSWM_X11) return {};
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(Window::shown(), &width, &height);
    XImage* picture =
        XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!picture) return {};
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(width * height * 3));
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(picture, x, y);
            for (const unsigned long mask : {picture->red_mask, picture->green_mask, picture->blue_mask})
                bytes.push_back(static_cast<std::uint8_t>((pixel & mask) / (mask & ~(mask << 1))));
        }
    }
    XDestroyImage(picture);
    return Image(width, height, PixelFormat::RGB24, std::move(bytes));
}

// Run by itself under an X server: the first window of a process decides the video driver.
TEST(RealWindow, AFrameDrawnInPartOverTheWindowShowsWhatAWholeOneWould) {
    if (!inRealWindow()) GTEST_SKIP() << "needs SDL_VIDEODRIVER=x11 and an X server";
    App app{{.display = Display::Window, .size = {640, 360}, .title = "frames"}};
    Node& root = app.scene().root();
    Camera& camera = root.addChild("camera").add<Camera>();
    camera.orthographicSize = 4;
    camera.background = Color{0.2f, 0.3f, 0.4f};
    const auto square = [&](Vec3 position, Color color) -> Node& {
        Node& node = root.addChild("square");
        node.setPosition(position);
        node.add<MeshRenderer>(Mesh::quad(), makeMaterial("unlit")).tint = color;
        return node;
    };
    square({-3, -3, 5}, Color{1, 1, 1}).setScale({6, 6, 1});
    Node& moving = square({-3, 1, 3}, Color{1, 0, 0});
    Node& turning = square({4, -3, 4}, Color{0, 0, 1});
    // Until the window is shown and exposed, the server may ask for frames drawn whole.
    for (int frame = 0; frame < 10; ++frame) {
        app.step();
        app.draw();
    }
    EXPECT_TRUE(app.drawsOverWindow() || app.presentsInPart())
        << "the window keeps its picture over a swap, or is sent only the changed part";
    const long before = app.framesDrawnInPart();
    const long presentedBefore = app.framesPresentedInPart();
    for (int frame = 0; frame < 8; ++frame) {
        moving.setPosition({-3.f + 0.35f * static_cast<float>(frame), 1, 3});
        turning.setRotation({0, 0, 9.f * static_cast<float>(frame)});
        app.step();
        app.draw();
        const Image shown = app.shown();
        const Image inWindow = windowPicture();
        const Image whole = app.capture();
        ASSERT_EQ(shown.bytes().size(), whole.bytes().size());
        EXPECT_TRUE(std::ranges::equal(shown.bytes(), whole.bytes())) << "frame " << frame;
        ASSERT_EQ(inWindow.bytes().size(), whole.bytes().size());
        EXPECT_TRUE(std::ranges::equal(inWindow.bytes(), whole.bytes())) << "the window, frame " << frame;
    }
    // The first frame that changes in part after frames drawn whole may need to be drawn whole once.
    EXPECT_GE(app.framesDrawnInPart() - before, 6);
    EXPECT_EQ(app.lastPartsDrawn().size(), 2u) << "the two squares lie apart";
    if (app.presentsInPart()) {
        EXPECT_EQ(app.framesPresentedInPart() - presentedBefore, app.framesDrawnInPart() - before);
    }
}

}  // namespace
}  // namespace engine
