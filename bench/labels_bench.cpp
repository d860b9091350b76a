// A frame of 300 outlined labels, each on its plate, moving over a textured mesh that fills 1280 x 720.
#include <cmath>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "base/format.h"
#include "engine/app/app.h"
#include "engine/render/material.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/widgets/widgets.h"

namespace {

using namespace engine;

constexpr int kLabels = 300;
constexpr int kColumns = 15;
constexpr int kTextureSide = 1024;

// The camera's view is one unit high, twice the orthographic size of 0.5, so the ground scaled to
// 16/9 by 1 just fills a 16:9 screen.
void addGround(Node& root) {
    Image picture(kTextureSide, kTextureSide);
    for (int i = 0; i < kTextureSide * kTextureSide; ++i) {
        // The cast keeps i modulo 256, so red climbs from 0 to 255 four times across the 1024
        // pixels and every row is alike.
        picture.setPixel(i % kTextureSide, i / kTextureSide, {static_cast<std::uint8_t>(i), 120, 60, 255});
    }
    root.addChild("camera").add<Camera>().orthographicSize = 0.5f;
    Node& ground = root.addChild("ground");
    ground.setTransform({{0, 0, 1}, {0, 0, 0}, {16 / 9.0f, 1, 1}});
    ground.add<MeshRenderer>(Mesh::quad(),
                             makeMaterial("unlit", std::make_shared<Texture>(std::move(picture))));
}

void movingLabels(benchmark::State& state) {
    App app({.display = Display::Offscreen});
    addGround(app.scene().root());
    Canvas canvas(screen::kInitialSize);
    for (int i = 0; i < kLabels; ++i) {
        // Numbers run from 1000 to 9671, so each label has its own text, always with four digits.
        canvas.add<Label>("label", strFormat("关羽 {0}", 1000 + 29 * i))
            .fontSize(16)
            .outline()
            .background(kBlack.withAlpha(0.5f));
    }

    float phase = 0;
    const auto frame = [&] {
        phase += 0.05f;
        for (int i = 0; const auto& label : canvas.children()) {
            // Label 299 has its home at 70 + 14 * 81 = 1204, 30 + 19 * 34 = 676, so circles of
            // radius 15 keep these points on the screen.
            const Vec2 home{70 + i % kColumns * 81, 30 + i / kColumns * 34};
            label->moveToScreen(home + 15.0f * Vec2{std::cos(phase + i), std::sin(phase + i)});
            ++i;
        }
        app.step();
        app.draw();
        // Blocks until GL has carried out the frame; without it the time could cover little more
        // than issuing the commands.
        glFinish();
    };
    frame();  // compiles the shaders and renders the glyphs
    for ([[maybe_unused]] auto _ : state) frame();
}
BENCHMARK(movingLabels)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
