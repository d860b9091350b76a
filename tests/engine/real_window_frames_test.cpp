#include <cstdlib>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/app/app.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"

namespace engine {
namespace {

bool inRealWindow() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return std::getenv("DISPLAY") && driver && std::string_view(driver) == "x11";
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
    EXPECT_TRUE(app.drawsOverWindow()) << "EGL keeps the window's picture when asked";
    const long before = app.framesDrawnInPart();
    for (int frame = 0; frame < 8; ++frame) {
        moving.setPosition({-3.f + 0.35f * static_cast<float>(frame), 1, 3});
        turning.setRotation({0, 0, 9.f * static_cast<float>(frame)});
        app.step();
        app.draw();
        const Image shown = app.shown();
        const Image whole = app.capture();
        ASSERT_EQ(shown.bytes().size(), whole.bytes().size());
        EXPECT_TRUE(std::ranges::equal(shown.bytes(), whole.bytes())) << "frame " << frame;
    }
    EXPECT_GE(app.framesDrawnInPart() - before, 7);
}

}  // namespace
}  // namespace engine
