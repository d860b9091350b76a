// The application as a player meets it, offscreen at 1280x720: how soon the title takes its tap after the
// splashes, and how long the run button of a late game keeps him from his next turn.
//
// Frames are stepped in virtual time, so the pauses and animations that the game prescribes pass at their own
// pace, and each frame's work is timed. A real run shows a frame every 1/30 s or when its work is done, if
// later: that estimate is the time reported, and "beyond_s" is what the work adds to the prescribed time.
// Work in the background holds virtual frames up, but in a real run the frames go on meanwhile: that wait is
// taken out of the frame in which it fell ("background_s") and added to the time that the player waits.
//
// FRONT_END_BENCH_SLOW=1 writes each slow frame to standard error: its wall and CPU time, its start and end
// on the monotonic clock (for `perf script --time` over a `perf record -k CLOCK_MONOTONIC`), the last log
// line before it and the lines it wrote. FRONT_END_BENCH_SLOW_MS sets what is slow for it (100 ms otherwise).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/application.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/preference.h"
#include "base/random.h"
#include "base/tasks.h"
#include "base/translate.h"
#include "drive/player.h"
#include "engine/app/app.h"
#include "engine/widgets/widgets.h"
#include "setup/new_game.h"
#include "setup/saves.h"
#include "setup/startup.h"
#include "sim/simulation.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "support/temp_dir.h"
#include "support/world.h"
#include "turn/controls.h"

namespace {

constexpr int kWarlords = 3;
constexpr int kLateGameSeed = 4;
constexpr int kTurnsToALateGame = 180;  // five years: ten forces are left, the largest with eleven cities
constexpr int kSlot = 3;

using Clock = std::chrono::steady_clock;
constexpr double kSlowFrameSeconds = 0.1;

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double monotonicSeconds(Clock::time_point point) {
    return std::chrono::duration<double>(point.time_since_epoch()).count();
}

/// What the slow frames did, when FRONT_END_BENCH_SLOW asks for it.
class SlowFrameReport {
public:
    SlowFrameReport()
        : m_on(std::getenv("FRONT_END_BENCH_SLOW") != nullptr),
          m_slowSeconds(std::getenv("FRONT_END_BENCH_SLOW_MS")
                            ? std::atof(std::getenv("FRONT_END_BENCH_SLOW_MS")) / 1000
                            : kSlowFrameSeconds),
          m_listener([this](Log::Level, std::string_view line) {
              if (!m_on) return;
              const std::lock_guard lock(m_mutex);
              m_lines.emplace_back(strFormat(
                  "{0:F1} ms {1}", 1000 * (monotonicSeconds(Clock::now()) - m_began), line.substr(0, 160)));
          }) {}

    void begin(Clock::time_point began) {
        if (!m_on) return;
        const std::lock_guard lock(m_mutex);
        if (!m_lines.empty()) m_before = m_lines.back();
        m_lines.clear();
        m_began = monotonicSeconds(began);
        m_cpuBegan = threadCpuSeconds();
    }

    void end(Clock::time_point ended, double spent, double waited, std::int64_t frame) {
        if (!m_on || spent - waited <= m_slowSeconds) return;
        const std::lock_guard lock(m_mutex);
        std::fprintf(stderr,
                     "slow frame %lld: %.0f ms, main thread CPU %.0f ms, waiting for the background %.0f ms, "
                     "monotonic %.6f,%.6f\n",
                     static_cast<long long>(frame), 1000 * spent, 1000 * (threadCpuSeconds() - m_cpuBegan),
                     1000 * waited, m_began, monotonicSeconds(ended));
        std::fprintf(stderr, "  before: %s\n", m_before.c_str());
        for (const std::string& line : m_lines) std::fprintf(stderr, "  %s\n", line.c_str());
    }

private:
    bool m_on;
    double m_slowSeconds;
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::string m_before;
    double m_began = 0;
    double m_cpuBegan = 0;
    Log::Listener m_listener;
};

/// The frames of one stretch of play, as a real run would show them.
struct Frames {
    double seconds = 0;     // estimated for a real run
    double beyond = 0;      // of that, what the work adds to the prescribed time
    double background = 0;  // of that, waiting for work in the background
    double longest = 0;
    double longestCpu = 0;  // the main thread's CPU time, which other programs on the machine disturb least
    int count = 0;
    int slow = 0;             // over 100 ms
    double slowestRound = 0;  // of those added

    void step(engine::App& app) {
        time([&app] {
            app.step();
            app.draw();
            benchmark::DoNotOptimize(app.capture());  // reading the picture back waits for the drawing
            return true;
        });
    }

    /// Counts the work as one frame. An answer to a message steps the game too; the player's thinking
    /// is not counted.
    bool time(const std::function<bool()>& work) {
        static SlowFrameReport slowFrames;
        const double waitedBefore = tasks::backgroundWaitSeconds();
        const double cpuBefore = threadCpuSeconds();
        const Clock::time_point began = Clock::now();
        slowFrames.begin(began);
        const bool done = work();
        const Clock::time_point ended = Clock::now();
        const double spent = std::chrono::duration<double>(ended - began).count();
        const double waited = tasks::backgroundWaitSeconds() - waitedBefore;
        slowFrames.end(ended, spent, waited, tasks::frameCount());
        const double frame = spent - waited;
        seconds += std::max<double>(frame, tasks::kVirtualFrameSeconds) + waited;
        beyond += std::max<double>(0, frame - tasks::kVirtualFrameSeconds) + waited;
        background += waited;
        longest = std::max(longest, frame);
        longestCpu = std::max(longestCpu, threadCpuSeconds() - cpuBefore);
        slow += frame > kSlowFrameSeconds;
        ++count;
        return done;
    }

    void add(const Frames& other) {
        seconds += other.seconds;
        beyond += other.beyond;
        background += other.background;
        longest = std::max(longest, other.longest);
        longestCpu = std::max(longestCpu, other.longestCpu);
        slowestRound = std::max(slowestRound, other.seconds);
        count += other.count;
        slow += other.slow;
    }

    /// Sums become averages a round; the longest frame is that of all rounds.
    void report(benchmark::State& state) const {
        using enum benchmark::Counter::Flags;
        state.counters["beyond_s"] = benchmark::Counter(beyond, kAvgIterations);
        state.counters["background_s"] = benchmark::Counter(background, kAvgIterations);
        state.counters["frames"] = benchmark::Counter(count, kAvgIterations);
        state.counters["longest_frame_ms"] = longest * 1000;
        state.counters["longest_frame_cpu_ms"] = longestCpu * 1000;
        state.counters["slowest_round_s"] = slowestRound;
        state.counters["slow_frames"] = benchmark::Counter(slow, kAvgIterations);
    }
};

struct Folder {
    Folder() {
        Platform::setDataDir(data.path());
        Log::setConsoleLevel(Log::Level::Error);
        Preference::Retrieve();
        Preference::setSysLanguage(LANG::EN);
        setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
    }
    ~Folder() { resetGameState(); }

    TempDir data;
};

bool isUsable(std::string_view path) {
    const engine::Widget* widget = engine::Canvas::current()->find(path);
    return widget && widget->isShown() && widget->enabled();
}

void stepUntil(engine::App& app, const std::function<bool()>& done) {
    if (!app.stepUntil(done, 600)) throw std::runtime_error("the application never got there");
}

/// The computer plays every force for five years, and the player then takes over the largest. A force that
/// only ends its turns would not last them: it is taken long before.
void saveALateGame() {
    Translate::setLanguage(LANG::EN);
    Translate::LoadLanguage();
    Datacenter::initOnce();
    Rng::seedAll(kLateGameSeed);
    Datacenter::loadStory(kWarlords, false);
    const sim::Report report = sim::play(kTurnsToALateGame, /*player=*/0);
    DataGroup* largest = nullptr;
    for (DataGroup* force : Datacenter::curGame->groups) {
        if (force->active && (!largest || countOf(force->getCitys()) > countOf(largest->getCitys())))
            largest = force;
    }
    if (report.ended || !largest)
        throw std::runtime_error(strFormat("the game ended within {0} turns", report.turns));
    for (DataGroup* force : Datacenter::curGame->groups) force->isplayer = force == largest;
    tasks::run([] { Datacenter::saveAsync(kSlot); });
    resetGameState();
}

void TitleAfterSplashes(benchmark::State& state) {
    const Folder folder;
    tasks::setVirtualTime(true);
    engine::App app({.display = engine::Display::Offscreen});
    Frames all;
    for ([[maybe_unused]] auto round : state) {
        std::optional<Application> game;
        game.emplace().start();
        stepUntil(app, [&] { return app.sceneName() == "start"; });
        Frames frames;
        while (!isUsable("tap")) frames.step(app);
        state.SetIterationTime(frames.seconds);
        all.add(frames);
        game.reset();
        resetGameState();
    }
    all.report(state);
}

// Each round is one turn: from the run button to the next orders.
void LateTurn(benchmark::State& state) {
    const Folder folder;
    saveALateGame();
    tasks::setVirtualTime(true);
    engine::App app({.display = engine::Display::Offscreen});
    Application game;
    game.start();
    for (const char* step : {"start/tap", "loadgame", "slot3"}) {
        try {
            drive::wait(step);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(strFormat("{0}: {1}\n{2}", step, error.what(), drive::dump()));
        }
        drive::click(step);
    }
    drive::proceed();
    int answers = 0;
    Frames all;
    for ([[maybe_unused]] auto turn : state) {
        app.draw();  // the player sees his turn before he ends it; the driver only steps the game
        drive::click("run");
        Frames frames;
        bool passed = false;
        for (;;) {
            passed = passed || !TurnLoop::cmdEnable();
            if (!drive::awaitsAnswer() && passed && TurnLoop::cmdEnable()) break;
            if (drive::awaitsAnswer()) answers += frames.time(drive::answer);
            else frames.step(app);
        }
        state.SetIterationTime(frames.seconds);
        all.add(frames);
        drive::proceed();  // the news of the new turn
    }
    all.report(state);
    state.counters["answers"] = answers;
    const DataStorySetting& today = Datacenter::curGame->setting;
    state.SetLabel(strFormat("{0}-{1}-{2}", today.year, today.month, today.xun));
}

}  // namespace

BENCHMARK(TitleAfterSplashes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LateTurn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);
