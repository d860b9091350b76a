#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/app/app.h"
#include "engine/app/screen.h"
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

// The X server's side of the window.
struct XWindow {
    ::Display* display = nullptr;
    ::Window window = 0;
    int width = 0;
    int height = 0;
};

XWindow xWindow() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(Window::shown(), &info) || info.subsystem != SDL_SYSWM_X11) return {};
    XWindow shown{.display = info.info.x11.display, .window = info.info.x11.window};
    SDL_GL_GetDrawableSize(Window::shown(), &shown.width, &shown.height);
    return shown;
}

// What the X server shows in the window, rows from the bottom, as `App::capture` gives them.
Image windowPicture() {
    const XWindow shown = xWindow();
    if (!shown.display) return {};
    const int width = shown.width;
    const int height = shown.height;
    XImage* picture = XGetImage(shown.display, shown.window, 0, 0, static_cast<unsigned>(width),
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

// Spoils the window's picture as a window over it would, and has the server ask for it again.
void coverAndUncover() {
    const XWindow shown = xWindow();
    if (!shown.display) return;
    GC pen = XCreateGC(shown.display, shown.window, 0, nullptr);
    XSetForeground(shown.display, pen, WhitePixel(shown.display, DefaultScreen(shown.display)));
    XFillRectangle(shown.display, shown.window, pen, 0, 0, static_cast<unsigned>(shown.width),
                   static_cast<unsigned>(shown.height));
    XFreeGC(shown.display, pen);
    XClearArea(shown.display, shown.window, 0, 0, 0, 0, True);  // and the server sends an expose
    XSync(shown.display, False);
}

// What a window manager sends when the player presses the window's close button.
void pressCloseButton() {
    const XWindow shown = xWindow();
    if (!shown.display) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = shown.window;
    event.xclient.message_type = XInternAtom(shown.display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(shown.display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(shown.display, shown.window, False, NoEventMask, &event);
    XFlush(shown.display);
}

bool same(const Image& a, const Image& b) {
    return a.bytes().size() == b.bytes().size() && std::ranges::equal(a.bytes(), b.bytes());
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
    // Over the bottom left and the top right corners, so that the parts drawn again run to the window's
    // edges, and their pixels at the edges change.
    Node& moving = square({-7.3f, -4.1f, 3}, Color{1, 0, 0});
    Node& turning = square({7.4f, 4.2f, 4}, Color{0, 0, 1});
    // Until the window is shown and exposed, the server may ask for frames drawn whole.
    for (int frame = 0; frame < 10; ++frame) {
        app.step();
        app.draw();
    }
    EXPECT_TRUE(app.drawsOverWindow() || app.presentsInPart())
        << "the window keeps its picture over a swap, or is sent only the changed part";
    int frame = 0;
    const auto moveAndCompare = [&](int frames) {
        for (const int last = frame + frames; frame < last; ++frame) {
            moving.setPosition({-7.3f + 0.35f * static_cast<float>(frame), -4.1f, 3});
            turning.setRotation({0, 0, 9.f * static_cast<float>(frame)});
            app.step();
            app.draw();
            const Image whole = app.capture();
            EXPECT_TRUE(same(app.shown(), whole)) << "frame " << frame;
            EXPECT_TRUE(same(windowPicture(), whole)) << "the window, frame " << frame;
        }
    };
    const long before = app.framesDrawnInPart();
    const long presentedBefore = app.framesPresentedInPart();
    moveAndCompare(8);
    // The first frame that changes in part after frames drawn whole may need to be drawn whole once.
    EXPECT_GE(app.framesDrawnInPart() - before, 6);
    EXPECT_EQ(app.lastPartsDrawn().size(), 2u) << "the two squares lie apart";
    if (app.presentsInPart()) {
        EXPECT_EQ(app.framesPresentedInPart() - presentedBefore, app.framesDrawnInPart() - before);
    }

    // Nothing moves, and the window loses its picture: it is drawn whole again.
    coverAndUncover();
    ASSERT_FALSE(same(windowPicture(), app.capture())) << "the window was not spoilt";
    for (int still = 0; still < 3; ++still) {
        app.step();
        app.draw();
    }
    EXPECT_TRUE(same(windowPicture(), app.capture())) << "the window, once uncovered";

    // Made larger, the window is drawn whole once, and then in part again.
    SDL_SetWindowSize(Window::shown(), 800, 450);
    for (int wait = 0; wait < 100 && screen::size() != IVec2(800, 450); ++wait) {
        app.step();
        app.draw();
    }
    ASSERT_EQ(screen::size(), IVec2(800, 450));
    for (int exposed = 0; exposed < 5; ++exposed) {
        app.step();
        app.draw();
    }
    const long beforeResize = app.framesDrawnInPart();
    moveAndCompare(6);
    EXPECT_GE(app.framesDrawnInPart() - beforeResize, 5);
}

TEST(RealWindow, ItsCloseButtonEndsTheApplication) {
    if (!inRealWindow()) GTEST_SKIP() << "needs SDL_VIDEODRIVER=x11 and an X server";
    App app{{.display = Display::Window, .size = {320, 180}, .title = "closing"}};
    for (int frame = 0; frame < 5; ++frame) app.step();
    ASSERT_FALSE(app.quitting());
    pressCloseButton();
    // The server hands the message on in its own time, which a busy machine makes long.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!app.quitting() && std::chrono::steady_clock::now() < deadline) {
        app.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(app.quitting());
}

}  // namespace
}  // namespace engine
