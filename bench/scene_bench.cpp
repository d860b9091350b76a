// A busy map at 1280x720: textured ground, 200 animated models with shadows, 1000 figures and 20 fires; and
// the finding of what shows of each sprite of the interface's sheet.
#include <benchmark/benchmark.h>

#include "base/json.h"
#include "base/resources.h"
#include "engine/app/app.h"
#include "engine/effects/decal.h"
#include "engine/effects/particle_system.h"
#include "engine/model/model.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/widgets/sprite_ref.h"

using namespace engine;

namespace {

// Each part numbers its vertices from 0 again: the walls are four sides without floor or top, the
// roof four triangles that meet at vertex 4. The clip turns the roof by a full 360 degrees, so its
// end matches its start and the loop shows no jump.
constexpr const char* kHut = R"(
part walls
color d8c8a0
v -0.5 0 -0.4
v -0.5 0 0.4
v 0.5 0 0.4
v 0.5 0 -0.4
v -0.5 0.6 -0.4
v -0.5 0.6 0.4
v 0.5 0.6 0.4
v 0.5 0.6 -0.4
f 0 4 7 3
f 1 5 4 0
f 2 6 5 1
f 3 7 6 2
part roof walls
color 8f2a20
v -0.7 0.6 -0.6
v -0.7 0.6 0.6
v 0.7 0.6 0.6
v 0.7 0.6 -0.6
v 0 1.2 0
f 0 4 3
f 1 4 0
f 2 4 1
f 3 4 2
clip idle 4 loop
turn roof 0 0 0 0
turn roof 4 0 360 0
)";

void addGround(Node& root) {
    Image grass(64, 64);
    // Green varies from 120 to 142: pixel 5 gets 120 + 25 % 23 = 122.
    for (int i = 0; i < 64 * 64; ++i)
        grass.setPixel(i % 64, i / 64, {90, static_cast<std::uint8_t>(120 + i * i % 23), 70, 255});
    const MaterialPtr material = makeMaterial("unlit", std::make_shared<Texture>(grass));
    Node& ground = root.addChild("ground");
    // The turn of 90 degrees about x lays the upright quad flat.
    ground.setTransform({{}, {90, 0, 0}, Vec3(200)});
    ground.add<MeshRenderer>(Mesh::quad(), material);
}

void populate(Node& root) {
    Node& rig = root.addChild("camera");
    rig.setPosition({0, 20, -18});
    // Comes after the position is set, since the direction to the origin depends on it.
    rig.lookAt({});
    rig.add<Camera>();
    addGround(root);

    // Parsed once, then instantiated for each of the 200 sites.
    const Model hut = parseModel(kHut);
    for (int i = 0; i < 200; ++i) {
        Node& site = root.addChild(hut.instantiate("hut"));
        // Twenty columns two units apart and ten rows three apart: hut 47 is in column 7 of row 2,
        // at x = 14 - 19 = -5 and z = 6 - 11 = -5.
        site.setPosition({i % 20 * 2 - 19, 0, i / 20 * 3 - 11});
        site.add<Decal>(softDot()->texture, 1.2f).color = kBlack;
        for (int figure = 0; figure < 5; ++figure) {
            Node& soldier = site.addChild("soldier");
            // Relative to the hut: a row from x = -0.6 to 0.6, on the side towards the camera and
            // clear of the roof's edge at z = -0.6.
            soldier.setPosition({0.3f * static_cast<float>(figure - 2), 0.3f, -1});
            soldier.add<SpriteRenderer>(softDot()).facesCamera = true;
        }
        // Leaves huts 3, 13, 23 and so on to 193, two in each row, to burn.
        if (i % 10 != 3) continue;
        site.add<ParticleSystem>(ParticleSettings{
            .looping = true,
            .playOnEnable = true,
            .rate = 40,
            .radius = 0.5f,
            .speed = 2,
            .size = 1,
            .colorOverLife = {{0.f, Color::rgb(0xffd060)}, {1.f, Color::rgb(0xc02000).withAlpha(0)}},
            .material = plainMaterial("additive")});
    }
}

void StepWithoutDrawing(benchmark::State& state) {
    App app({.display = Display::None});
    populate(app.scene().root());
    // Lets the fires emit for a second of game time first, so that the timed steps don't begin
    // with empty particle systems.
    app.stepFor(1);
    for (auto _ : state) app.step();
}

void StepAndDraw(benchmark::State& state) {
    App app({.display = Display::Offscreen});
    populate(app.scene().root());
    app.stepFor(1);
    RenderTarget screen(screen::size(), Depth::Buffered);
    // The whole picture is copied down to one pixel, so reading it back still waits for the
    // drawing but transfers next to nothing.
    RenderTarget probe({1, 1});
    const auto frame = [&] {
        app.step();
        app.renderer().drawScene(app.scene().root(), screen, app.sceneTime());
        screen.copyTo(probe);
        benchmark::DoNotOptimize(probe.read());  // waits for the picture
    };
    frame();  // compiles the shaders
    for (auto _ : state) frame();
    // Read once after the loop and not divided by the iterations.
    state.counters["calls"] = static_cast<double>(app.renderer().stats().calls);
    state.counters["triangles"] = static_cast<double>(app.renderer().stats().triangles);
}

// What loading the interface's sheet spends on finding which part of each sprite shows, beside decoding it.
void FindShownPartsOfTheInterfaceSheet(benchmark::State& state) {
    const std::optional<Image> sheet = decodeImage(Resources::read("atlas/ui_atlas.png").value());
    const Json description = Json::parse(Resources::read("atlas/ui_atlas.json").value());
    std::vector<Rect> rects;
    for (const auto& [name, entry] : description["sprites"].members()) {
        const auto number = [&entry](const char* key) { return static_cast<float>(entry[key].asDouble()); };
        // Turns y over, from the sheet's top edge to its bottom edge: in a sheet 1024 high, a
        // sprite with y 100 and h 50 gets 1024 - 100 - 50 = 874.
        rects.push_back({number("x"), sheet->height() - number("y") - number("h"), number("w"), number("h")});
    }
    // One iteration goes through all sprites, so the time is for the whole sheet.
    for (auto _ : state) {
        for (const Rect& rect : rects) benchmark::DoNotOptimize(shownPartOf(*sheet, rect));
    }
    state.counters["sprites"] = static_cast<double>(rects.size());
}

BENCHMARK(FindShownPartsOfTheInterfaceSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(StepWithoutDrawing)->Unit(benchmark::kMillisecond);
// Wall time counts here because the main thread may sleep while it waits for the picture, which
// its CPU time would miss.
BENCHMARK(StepAndDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
