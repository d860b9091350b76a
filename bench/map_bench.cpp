// The whole map at 1280x720 with the default settings: opening it (in the plain style too), changing the
// season, panning, a battle. A frame is timed as the player gets it: stepped, drawn, and waited for until the
// renderer is done, with no picture read back. The render threads of software GL are set with LP_NUM_THREADS.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "base/log.h"
#include "base/platform.h"
#include "base/preference.h"
#include "engine/gfx/gl.h"
#include "map3d/camera/camera3d.h"
#include "map3d/map_style.h"
#include "map3d/terrain/map_builder.h"
#include "ports/effects.h"
#include "rules/field/armies.h"
#include "setup/lifecycle/armies.h"
#include "state/map/movement.h"
#include "state/map/ranges.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/store/lookups.h"
#include "support/screen/map_screen.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace {

constexpr int kWarlords = 3;
constexpr int kChenliu = 14;
constexpr GridXY kCentralPlain{100, 76};
constexpr GridXY kSouthernForests{88, 156};
constexpr GridXY kRiverNorthOfChenliu{114, 68};

struct Game {
    Game() {
        Platform::setDataDir(data.path());
        Log::setConsoleLevel(Log::Level::Error);
        Preference::Retrieve();
        startBuiltInStory(kWarlords);
    }
    ~Game() { resetGameState(); }

    TempDir data;
};

/// One frame as the player gets it.
void playFrame(MapScreen& screen) {
    screen.app.step();
    screen.app.draw();
    engine::gl::finish();
}

/// Reading the picture back waits until everything has been drawn.
void finishPainting(MapScreen& screen) {
    screen.app.stepUntil([] { return MapBuilder3D::Instance->IsGenTextureCompleted(); });
    benchmark::DoNotOptimize(screen.app.capture());
}

/// What the frames since `before` sent to the driver, a frame.
void countTraffic(benchmark::State& state, const engine::gl::Traffic& before) {
    const engine::gl::Traffic& now = engine::gl::traffic();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["calls"] = static_cast<double>(now.calls - before.calls) / frames;
    state.counters["uploads"] = static_cast<double>(now.uploads - before.uploads) / frames;
    state.counters["uploaded_KB"] =
        static_cast<double>(now.uploadedBytes - before.uploadedBytes) / 1024 / frames;
}

/// The processor time of the whole process, the render threads of software GL too.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void musterArmies(GridXY around, std::size_t count, int radius = 5) {
    const HeroList heroes = Datacenter::getHeros();
    std::size_t mustered = 0;
    for (const GridXY xy : MapData::getRange(around, radius, true)) {
        if (mustered == count || (xy.x + xy.y) % 2 != 0 || !MapData::Stayable(xy, nullptr)) continue;
        DataArmy& army = Datacenter::newDataArmy(*Datacenter::getCity(kChenliu), {heroes[mustered]});
        army.wp_l = static_cast<CONST::WEAPON>(1 + mustered++ % 9);
        army.soldier = army.MaxSoldier();
        army.cxy = xy;
        LogicHelper::addArmy(army);
        LogicHelper::setArmyPos(army, xy);
    }
}

void OpenMap(benchmark::State& state) {
    const Game game;
    for ([[maybe_unused]] auto round : state) {
        MapScreen screen(engine::Display::Offscreen);
        finishPainting(screen);
    }
}

// The plain style paints each chunk's ground straight into its picture, with no second pass to wait for.
void OpenPlainMap(benchmark::State& state) {
    const Game game;
    Preference::setRenderStyle(static_cast<int>(RENDER_STYLE::NORMAL));
    for ([[maybe_unused]] auto round : state) {
        MapScreen screen(engine::Display::Offscreen);
        finishPainting(screen);
    }
}

void ChangeSeason(benchmark::State& state) {
    const Game game;
    Preference::setGfx4Season(true);
    MapScreen screen(engine::Display::Offscreen);
    finishPainting(screen);
    for ([[maybe_unused]] auto round : state) {
        screen.view().setSeason(CONST::SEASON::AUTUMN);
        finishPainting(screen);
    }
}

void Pan(benchmark::State& state, GridXY center, float zoom) {
    const Game game;
    MapScreen screen(engine::Display::Offscreen);
    musterArmies(center, 30);
    screen.lookAt(center, zoom);
    finishPainting(screen);
    float angle = 0.f;
    const long drawnBefore = screen.app.framesDrawn();
    const engine::gl::Traffic trafficBefore = engine::gl::traffic();
    for ([[maybe_unused]] auto frame : state) {
        angle += 0.04f;
        Camera3D::Instance->moveOver(GridToGPos(center) +
                                     engine::Vec3(std::cos(angle), 0.f, std::sin(angle)) * 12.f);
        playFrame(screen);
    }
    state.counters["frames_drawn"] = static_cast<double>(screen.app.framesDrawn() - drawnBefore);
    countTraffic(state, trafficBefore);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["triangles"] = static_cast<double>(screen.app.renderer().stats().triangles);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

// Twenty armies or more and ten fires in view, while five of the armies shoot without pause.
void Battle(benchmark::State& state) {
    const Game game;
    MapScreen screen(engine::Display::Offscreen);
    musterArmies(kCentralPlain, 24, 6);
    screen.lookAt(kCentralPlain);
    for (int fire = 0; fire < 10; ++fire)
        ports::effects().lightFire({kCentralPlain.x - 5 + fire, kCentralPlain.y + fire % 3 - 1});
    const auto armies = Datacenter::getArmys();
    for (std::size_t i = 0; i < 5; ++i) {
        tasks::scene().start([archers = armies.at(i), target = armies.at(i + 5)] {
            for (;; tasks::nextFrame())
                ports::effects().playArchAttack(archers->cxy, target->cxy, EF_ARCHTYPE::FIRE, archers,
                                                target);
        });
    }
    finishPainting(screen);
    screen.app.stepFor(2.f);
    const long drawnBefore = screen.app.framesDrawn();
    const engine::gl::Traffic trafficBefore = engine::gl::traffic();
    for ([[maybe_unused]] auto frame : state) playFrame(screen);
    state.counters["frames_drawn"] = static_cast<double>(screen.app.framesDrawn() - drawnBefore);
    countTraffic(state, trafficBefore);
    state.counters["armies_in_view"] = static_cast<double>(std::ranges::count_if(
        armies, [](const DataArmy* army) { return ports::effects().isVisible(army->cxy); }));
}

// Plays the frames of a still screen and counts what they drew again: how often, in how many parts, how much
// of the screen (all of it for a frame drawn whole) and the processor time of the whole process.
void countStillFrames(benchmark::State& state, MapScreen& screen) {
    const long drawnBefore = screen.app.framesDrawn();
    const long inPartBefore = screen.app.framesDrawnInPart();
    const double processorBefore = processorSeconds();
    double area = 0;
    double parts = 0;
    for ([[maybe_unused]] auto frame : state) {
        const long drawn = screen.app.framesDrawn();
        const long inPart = screen.app.framesDrawnInPart();
        playFrame(screen);
        if (screen.app.framesDrawn() == drawn) continue;
        if (screen.app.framesDrawnInPart() == inPart) {
            area += 1280.0 * 720.0;
            continue;
        }
        parts += static_cast<double>(screen.app.lastPartsDrawn().size());
        for (const engine::Rect& part : screen.app.lastPartsDrawn()) area += part.width * part.height;
    }
    const auto frames = static_cast<double>(state.iterations());
    const auto drawnInPart = static_cast<double>(screen.app.framesDrawnInPart() - inPartBefore);
    state.counters["frames_drawn"] = static_cast<double>(screen.app.framesDrawn() - drawnBefore) / frames;
    state.counters["drawn_in_part"] = drawnInPart / frames;
    state.counters["parts_a_frame_drawn"] = drawnInPart > 0 ? parts / drawnInPart : 0;
    state.counters["process_ms"] = (processorSeconds() - processorBefore) * 1000 / frames;
    state.counters["screen_drawn"] = area / frames / (1280.0 * 720.0);
}

// A still map with armies and their flags in view, as when the player weighs his next order: what is drawn
// again each frame, and how much of the screen.
void StillArmies(benchmark::State& state) {
    const Game game;
    MapScreen screen(engine::Display::Offscreen);
    musterArmies(kCentralPlain, 12);
    screen.lookAt(kCentralPlain);
    finishPainting(screen);
    screen.app.stepFor(2.f);
    countStillFrames(state, screen);
}

// The river north of Chenliu with its ripples and the clouds on, as a player may switch them on, while
// nothing else moves: how often a frame is drawn again, in how many parts, and how much of the screen.
void StillRiver(benchmark::State& state) {
    const Game game;
    Preference::setGfxWaterEnable(true);
    Preference::setNatureEvtEnable(true);
    MapScreen screen(engine::Display::Offscreen);
    screen.lookAt(kRiverNorthOfChenliu, 0.3f);
    finishPainting(screen);
    screen.app.stepFor(2.f);
    countStillFrames(state, screen);
}

// The player's army marches east and back again without end: four tiles stay within the screen, and over
// sixteen the camera follows it off the screen's edge.
void March(benchmark::State& state) {
    const int tiles = static_cast<int>(state.range(0));
    const Game game;
    MapScreen screen(engine::Display::Offscreen);
    musterArmies(kCentralPlain, 1);
    DataArmy& army = *Datacenter::getArmys().front();
    army.group->isplayer = true;
    army.subgroupid = CONST::SUBGROUP::ID_1;
    army.subgroup = army.group->getSubGroup(CONST::SUBGROUP::ID_1);
    std::vector<GridXY> east;
    std::vector<GridXY> west;
    for (int step = 1; step <= tiles; ++step) {
        east.push_back({army.cxy.x + step, army.cxy.y});
        west.push_back({army.cxy.x + tiles - step, army.cxy.y});
    }
    screen.lookAt(army.cxy);
    finishPainting(screen);
    tasks::scene().start([&] {
        for (;;) {
            LogicHelper::marchArmy(army, east);
            LogicHelper::marchArmy(army, west);
        }
    });
    const engine::Vec3 rigBefore = Camera3D::Instance->cloneGPos();
    const long drawnBefore = screen.app.framesDrawn();
    for ([[maybe_unused]] auto frame : state) playFrame(screen);
    state.counters["frames_drawn"] = static_cast<double>(screen.app.framesDrawn() - drawnBefore);
    state.counters["camera_moved"] = glm::distance(rigBefore, Camera3D::Instance->cloneGPos());
}

// A screenshot of the map: drawn, read back and converted.
void Screenshot(benchmark::State& state) {
    const Game game;
    MapScreen screen(engine::Display::Offscreen);
    screen.lookAt(kCentralPlain);
    finishPainting(screen);
    for ([[maybe_unused]] auto frame : state) benchmark::DoNotOptimize(screen.app.capture());
}

BENCHMARK(Screenshot)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StillArmies)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StillRiver)->Iterations(240)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(March)->Arg(4)->Arg(16)->Iterations(240)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Battle)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenMap)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPlainMap)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeSeason)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
#define PAN(name, center, zoom) \
    BENCHMARK_CAPTURE(Pan, name, center, zoom)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond)
PAN(plain_near, kCentralPlain, 0.f);
PAN(plain_far, kCentralPlain, 0.5f);
PAN(forest_near, kSouthernForests, 0.f);
PAN(forest_far, kSouthernForests, 0.5f);
PAN(summary, kCentralPlain, 0.8f);

}  // namespace

BENCHMARK_MAIN();  // the fixtures would bring the tests' own
