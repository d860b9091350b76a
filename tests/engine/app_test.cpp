/*
 * Drives the engine's app frame by frame without a display and checks the order of its work: loop
 * signals, tasks, scene changes, transitions and input. Input is injected into a queue and takes
 * effect when the app steps, so the tests inject first, step, and then read the state of that
 * frame. The last tests cover the pace of animations and the check of web links, which need no
 * app.
 */
#include "engine/app/app.h"

#include <gmock/gmock.h>

#include "base/log.h"
#include "base/scoped.h"
#include "engine/app/loop.h"
#include "engine/app/overlay.h"
#include "engine/app/pace.h"
#include "engine/input/input.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Diary = std::vector<std::string>;

// Notes in the diary the order in which it is taken apart: its task, its nodes, then itself. It
// keeps a reference, so the diary must outlive the scene.
class DiaryScene : public Scene {
public:
    explicit DiaryScene(Diary& diary) : m_diary(diary) { root().add<Farewell>(diary); }
    ~DiaryScene() override { m_diary.push_back("scene gone"); }

    void start() override {
        // Runs when the task's stack unwinds. The wait below has a condition that never holds, so
        // only cancelling the task gets there.
        const Finally note([this] { m_diary.push_back("task cancelled"); });
        tasks::until([] { return false; });
    }

private:
    struct Farewell : Component {
        explicit Farewell(Diary& book) : diary(book) {}
        void onDestroy() override { diary.push_back("nodes gone"); }
        Diary& diary;
    };

    Diary& m_diary;
};

/// Covers the left 100 pixels, and takes the wheel there.
struct Sidebar : Overlay {
    Sidebar() { addOverlay(*this); }
    ~Sidebar() override { removeOverlay(*this); }

    bool handle(const InputEvent& event) override {
        // Counts whatever is offered, taken or not. Returning true withholds the event from the
        // game's input.
        ++heard;
        const auto* wheel = std::get_if<WheelEvent>(&event);
        return wheel && covers(wheel->position);
    }
    bool covers(Vec2 pixel) override { return pixel.x < 100; }
    void update(float) override {}
    void draw(IVec2, bool) override {}

    int heard = 0;
};

struct AppTest : testing::Test {
    // Declared before the app, so it is still there when the app's end destroys a scene that
    // writes to it.
    Diary diary;
    App app{{.display = Display::None}};
};

TEST_F(AppTest, AFrameRunsItsStepsInOrderAndSurvivesAFault) {
    const Log::Capture log;
    const Connection fixed = loop().fixedUpdate.connect([&](float) { diary.push_back("fixed"); });
    const Connection update = loop().update.connect([](float) { throw std::runtime_error("faulty view"); });
    const Connection late = loop().lateUpdate.connect([&](float) { diary.push_back("late"); });
    tasks::start([&] {
        tasks::nextFrame();
        diary.push_back("task");
    });
    // Two fixed steps fit into 0.05. The next frame, 0.015, is shorter than one step, but together
    // with the time left over from the first it completes a third.
    app.step(0.05f);
    app.step(0.015f);
    // The update handler throws in both frames, yet the late update still follows; the fault goes
    // to the log instead of ending the frame.
    EXPECT_THAT(diary, ElementsAre("fixed", "fixed", "task", "late", "fixed", "late"));
    EXPECT_TRUE(log.contains("faulty view"));
}

TEST_F(AppTest, AFadeTakesTheOldSceneApartInOrderAndDropsItsTransitions) {
    registerScene("old", [this] { return std::make_unique<DiaryScene>(diary); });
    registerScene<Scene>("new");
    app.loadScene("old");
    // An unknown name is refused at the call, so the current scene stays and no fade begins.
    EXPECT_THROW(app.fadeToScene("nowhere"), std::invalid_argument);

    app.fadeToScene("new");
    // Asked for while the old scene is already fading out. It belongs to that scene and must be
    // dropped without a single call.
    app.playTransition(TransitionStyle::Blinds, [](TransitionPhase) { FAIL() << "its scene is gone"; });
    app.step();
    // The scene is exchanged in the course of the fade, not in its first frame.
    EXPECT_EQ(app.sceneName(), "old");
    ASSERT_TRUE(app.stepUntil([&] { return !app.inTransition(); }));
    EXPECT_EQ(app.sceneName(), "new");
    // Tasks end first, while the nodes they may use still exist, and the scene object goes last.
    EXPECT_THAT(diary, ElementsAre("task cancelled", "nodes gone", "scene gone"));
}

TEST_F(AppTest, ATransitionReportsItsPhasesAndBlocksPresses) {
    std::vector<int> phases;
    app.playTransition(TransitionStyle::Blinds,
                       [&](TransitionPhase phase) { phases.push_back(static_cast<int>(phase)); });
    input::injectClick({5, 5});
    // Waits in vain for the press injected during the transition; the same frames carry the
    // transition through all its phases.
    EXPECT_FALSE(app.stepUntil(input::pressed, 3));
    EXPECT_THAT(phases, ElementsAre(1, 2, 3));
}

TEST_F(AppTest, EvenAnInstantClickIsHeldForAFrame) {
    // Press and release are queued together but spread over two frames, so code that looks once a
    // frame cannot miss the click.
    input::injectClick({300, 200});
    app.step();
    EXPECT_TRUE(input::held() && input::pressed());
    EXPECT_EQ(input::pointer(), Vec2(300, 200));
    app.step();
    EXPECT_TRUE(!input::held() && input::released());
}

TEST_F(AppTest, AnOverlayHearsFirstAndWithholdsWhatItTakes) {
    Sidebar sidebar;
    input::inject(WheelEvent{{50, 0}, 3});
    input::inject(WheelEvent{{150, 0}, -1});
    app.step();
    EXPECT_EQ(sidebar.heard, 2);
    // The wheel at x = 50 is taken by the sidebar; only the -1 at x = 150 gets through, not the
    // sum of 2.
    EXPECT_EQ(input::wheel(), -1);
    EXPECT_TRUE(isOverOverlay({50, 0}));
    app.step();
    // The wheel counts for one frame and returns to 0 without new events.
    EXPECT_EQ(input::wheel(), 0);
}

TEST_F(AppTest, TwoTouchesAreFollowedAndTheFirstIsThePointer) {
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Move}) {
        // Both fingers go down before either moves. Finger 0 is at 10 and finger 1 at 11, which
        // tells below whose position the pointer has.
        for (const int finger : {0, 1}) input::inject(PointerEvent{phase, Vec2(10 + finger), finger, true});
    }
    // The queue may need several frames, as a down and a move of one finger are separate states to
    // be seen.
    app.stepUntil([] { return !input::hasPending(); });
    ASSERT_EQ(input::touches().size(), 2u);
    EXPECT_EQ(input::touches()[1].phase, input::TouchPhase::Moved);
    EXPECT_EQ(input::pointer(), Vec2(10));

    input::inject(PointerEvent{PointerPhase::Up, Vec2(11), 1, true});
    app.stepFor(0.1f);
    // Lifting the second finger leaves the first down, so the pointer is still held.
    EXPECT_EQ(input::touches().size(), 1u);
    EXPECT_TRUE(input::held());
}

// What moves on its own keeps time with every frame, but for a screen that stands still, where it steps 15
// times a second whatever the frame rate, and spends at each step all the time since the last.
TEST(Pace, StepsWithEveryFrameUnlessTheScreenStandsStill) {
    struct Case {
        int framesPerSecond;
        bool still;
        int steps;
    };
    // A still screen waits until at least 1/15 s has gathered. At 60 frames a second that is every
    // fourth frame and at 30 every second, 15 steps each. At 20 one frame of 0.05 s is too short
    // and two make 0.1 s, so 10 steps; at 10 a single frame is long enough.
    for (const Case c : {Case{30, false, 30}, Case{30, true, 15}, Case{60, true, 15}, Case{20, true, 10},
                         Case{10, true, 10}}) {
        // The pace is shared by the whole process, so each case starts it afresh.
        pace::restart();
        const float frame = 1.f / static_cast<float>(c.framesPerSecond);
        pace::Collected collected;
        int steps = 0;
        float spent = 0.f;
        for (int i = 0; i < c.framesPerSecond; ++i) {
            pace::beginFrame(frame, c.still);
            const float given = collected.add(frame);
            // The collector hands out time exactly in the frames that step, and 0 in those
            // between.
            EXPECT_EQ(given > 0.f, pace::steps());
            if (pace::steps()) ++steps;
            spent += given;
            EXPECT_NEAR(pace::time(), spent, 1e-5f);
        }
        EXPECT_EQ(steps, c.steps) << c.framesPerSecond << " frames a second, still " << c.still;
        // No time is lost between steps: 15 steps of 1/15 s or 10 of 1/10 s both add up to the
        // full second.
        EXPECT_NEAR(pace::time(), 1.f, 1e-5f) << c.framesPerSecond << " frames a second";
    }
    pace::restart();
    EXPECT_EQ(pace::time(), 0.f);
    EXPECT_TRUE(pace::steps());
}

TEST(Links, OnlyWebAddressesMayBeOpened) {
    for (const char* url : {"http://example.org", "HTTPS://example.org/a?b=c"})
        EXPECT_TRUE(screen::isWebLink(url)) << url;
    // Refused are an empty text, a scheme without a host, other schemes, something that reads as a
    // command-line option, and blanks or line breaks inside the address.
    for (const char* url :
         {"", "https://", "file:///etc/passwd", "javascript:x", "--help", "http://a b", "http://a\nb"}) {
        EXPECT_FALSE(screen::isWebLink(url)) << url;
    }
}

}  // namespace
