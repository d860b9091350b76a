// A duel and a debate, played to their end by clicks.
#include "base/log.h"
#include "base/translate.h"
#include "combat/battlefield.h"
#include "combat/debate/debate.h"
#include "combat/duel/duel.h"
#include "engine/anim/clip.h"
#include "engine/app/loop.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/driver.h"
#include "engine/widgets/picture.h"
#include "map3d/camera/camera3d.h"
#include "support/screen/map_screen.h"
#include "ui/framework/pieces.h"
#include "ui/panels/contests/debate_stage.h"
#include "ui/panels/contests/duel_stage.h"
#include "ui/panels/contests/horseman.h"

namespace {

using namespace engine;

// Null for a widget that is absent, hidden or disabled, so one test tells whether a player could
// click it now.
Widget* usable(std::string_view path) {
    Widget* widget = Canvas::current()->find(path);
    return widget && widget->isShown() && widget->enabled() ? widget : nullptr;
}

// Does not ask whether the gauge is shown, so the tests can still read health after the contest
// has left the screen.
float gauge(std::string_view path) { return Canvas::current()->get<Gauge>(path).amount(); }

/// Hero 2, the player's, against hero 4.
struct Contest : Battle {
    /// Clicks talks away and lets `act` play, until the contest gives its result.
    int play(const std::function<int()>& contest, const std::function<void()>& act) {
        // Stays -1 when the contest never finishes, a value that no caller accepts as a result.
        int result = -1;
        const Log::Capture log;
        // The contest runs as a task of the scene, because it waits for frames and clicks that
        // only the loop below supplies. It writes to `result` by reference, so it must not outlive
        // this call.
        const tasks::Task task = tasks::scene().start([&] { result = contest(); });
        // The limit keeps a stuck contest from hanging the test: 4000 glances of 0.2 give it 800
        // seconds of play, besides what `act` steps by itself.
        for (int glance = 0; glance < 4000 && !task.done(); ++glance) {
            screen->app.stepFor(0.2f);
            // During a transition nothing is clicked or checked. The task is asked again because
            // the step just taken may have ended the contest, and `act` expects one that is still
            // going on.
            if (screen->app.inTransition() || task.done()) continue;
            // The map's camera has to stand still for as long as the contest covers the map, and
            // line up with the opposite check after the end.
            EXPECT_FALSE(Camera3D::Instance->cam().running());
            // A talk goes first, so `act` is called only in glances where no talk can be clicked.
            if (Widget* talk = usable("talk")) driver::click(*talk);
            else act();
        }
        // Ends a contest that ran out of glances before the locals it refers to go away.
        task.cancel();
        EXPECT_TRUE(Camera3D::Instance->cam().running());
        // Neither stage, nor the big word, may be left over the map once the contest has given its
        // result.
        EXPECT_FALSE(usable("duel") || usable("debate") || usable("hbigword"));
        EXPECT_THAT(log.errors, testing::IsEmpty());
        return result;
    }

    // Call it after the heroes are edited and before anything looks at the canvas. The stages hang
    // on the root of the screen's scene, so the screen comes first.
    void open() {
        start();
        screen.emplace();
        duelStage.emplace(screen->app.scene().root());
        debateStage.emplace(screen->app.scene().root());
    }

    // Hero 2 is side A on the stage and hero 4 side B; a result of 1 means that hero 2 has won.
    int duel() { return PKManager::StartPK({.source_hero = &hero(2), .dest_hero = &hero(4)}); }

    // Members are destroyed in reverse order, so both stages go before the screen on whose scene
    // they were built. Keep the screen first.
    std::optional<MapScreen> screen;
    std::optional<DuelStage> duelStage;
    std::optional<DebateStage> debateStage;
};

TEST_F(Contest, TheStanceThatIsClickedDecidesHowADuelGoes) {
    editHero(2).wu(100);
    editHero(4).wu(60);
    open();
    setting().autopk = false;
    // Fights one whole duel, clicking the given stance at each glance that offers it, and gives
    // the time it took on the tasks' clock.
    const auto fightIn = [&](const char* stance) {
        // Both duels start from equal health and the same seed, so that the stance is the only
        // thing that differs between them.
        for (const int id : {2, 4}) hero(id).setHp(100);
        Rng::seedAll(5);
        const double began = tasks::now();
        const int result = play([&] { return duel(); },
                                [&] {
                                    if (Widget* button = usable(stance)) driver::click(*button);
                                });
        EXPECT_EQ(result, 1) << stance;
        // The gauge shows a share of 100: a winner left with 37 health must read 0.37.
        EXPECT_FLOAT_EQ(gauge("duel/hero_a/hp"), hero(2).hp / 100.f);
        EXPECT_EQ(gauge("duel/hero_b/hp"), 0.f);
        return tasks::now() - began;
    };
    // The two calls may be evaluated in either order. That does no harm, since each resets its own
    // state and only the size of the difference counts.
    EXPECT_GT(std::abs(fightIn("stances/attack") - fightIn("stances/defend")), 1.0);
}

TEST_F(Contest, AnAutomaticDuelOffersNoStances) {
    open();
    setting().autopk = true;
    // Either side may win here; what matters is that the duel ends without a stance being clicked,
    // as an unfinished one would give -1.
    EXPECT_GE(play([&] { return duel(); }, [] { EXPECT_FALSE(usable("duel/stances")); }), 0);
}

TEST_F(Contest, EveryEndingOfADuelLeavesTheStageFitForTheNext) {
    using ports::Side;
    open();
    ports::DuelStagePort& stage = *duelStage;
    // Plays a duel by direct calls to the stage, with `exit` as the way side B loses, or null for
    // a draw. Gives the number of horsemen still mounted and near the middle.
    const auto endingIn = [&](void (ports::DuelStagePort::*exit)(Side)) {
        stage.open(hero(2), hero(4), Side::A);
        const auto horsemen = screen->app.scene().root().all<ViewHeroPK>();
        for (ViewHeroPK* horseman : horsemen) {
            EXPECT_EQ(horseman->node().all<ClipPlayer>().size(), 2u);  // the horse and its rider
            EXPECT_LT(std::abs(horseman->node().position().x), 4.f);
        }
        stage.playApproach();
        stage.playPow(Side::A);
        stage.endFight();
        // The loser is always B, so the result names A as the winner, or nobody when there was no
        // exit.
        if (exit) (stage.*exit)(Side::B);
        stage.showResult("The end", exit ? std::optional(Side::A) : std::nullopt);
        // Gives the horses time to ride on, so that the count shows where they are after the
        // result and not at the moment of the exit.
        stage.pause(2.f);
        // The horses ride on sideways; one who fled is far to his side, and one who fell has left his saddle.
        const auto onStage = std::ranges::count_if(horsemen, [](ViewHeroPK* horseman) {
            // Someone who fled fails the first half by his distance, and someone who fell fails
            // the second, because his rider's node is switched off.
            return std::abs(horseman->node().position().x) < 6.f &&
                   horseman->node().all<ClipPlayer>().at(1)->node().active();
        });
        stage.close();
        return static_cast<int>(onStage);
    };
    // With a fall or an escape only A is counted, giving 1; with no loser both are, giving 2.
    EXPECT_EQ(play([&] { return endingIn(&ports::DuelStagePort::playFall); }, [] {}), 1);
    EXPECT_EQ(play([&] { return endingIn(&ports::DuelStagePort::playEscape); }, [] {}), 1);
    EXPECT_EQ(play([&] { return endingIn(nullptr); }, [] {}), 2);
}

TEST_F(Contest, TheHorsesSetOffOutOfStepTheRidersBobAndSwingAndAFallenOneIsGone) {
    using ports::Side;
    open();
    ports::DuelStagePort& stage = *duelStage;
    // The horse's clip player comes first among a horseman's two and the rider's second.
    const auto riderOf = [](ViewHeroPK* horseman) { return horseman->node().all<ClipPlayer>().at(1); };
    EXPECT_EQ(play(
                  [&] {
                      stage.open(hero(2), hero(4), Side::A);
                      const auto horsemen = screen->app.scene().root().all<ViewHeroPK>();
                      // Both are started in the same frame, so a difference in their strides
                      // cannot come from the moment of starting.
                      for (ViewHeroPK* horseman : horsemen) horseman->play();
                      const auto strideOf = [](ViewHeroPK* horseman) {
                          return horseman->node().all<ClipPlayer>().at(0)->time();
                      };
                      EXPECT_NE(strideOf(horsemen[0]), strideOf(horsemen[1]));

                      // The two begin beyond the opposite ends of the swing, so the first frame
                      // replaces both.
                      float low = 1.f;
                      float high = -1.f;
                      for (int frame = 0; frame < 60; ++frame) {
                          const float before = riderOf(horsemen[0])->node().position().y;
                          const double start = tasks::now();
                          // Waits inside the task while `play` steps the app, which is why the
                          // heights before and after it can differ.
                          tasks::nextFrame();
                          const float y = riderOf(horsemen[0])->node().position().y;
                          EXPECT_NE(riderOf(horsemen[0])->current(), "idle");  // a blow follows each blow
                          // The rider moves up or down by no more than 1 unit a second: a frame of
                          // 0.02 allows 0.02, plus a little for rounding. A jump between the ends,
                          // 0.2 apart, would fail.
                          EXPECT_LE(std::abs(y - before), tasks::now() - start + 1e-4);
                          low = std::min(low, y);
                          high = std::max(high, y);
                      }
                      EXPECT_FLOAT_EQ(low, -0.1f);
                      EXPECT_FLOAT_EQ(high, 0.1f);

                      // The reference is kept across closing and opening again, so the last check
                      // also needs the stage to bring back the same rider and not build a new one.
                      engine::Node& fallen = riderOf(horsemen[1])->node();
                      stage.playFall(Side::B);
                      EXPECT_FALSE(fallen.active());
                      stage.close();
                      stage.open(hero(2), hero(4), Side::A);
                      EXPECT_TRUE(fallen.active());
                      stage.close();
                      return 0;
                  },
                  [] {}),
              0);
}

// Placed a little off their marks, they close in, then ride side by side along one line: both the same way,
// each at a speed of his own, a fixed distance at each step of the physics, and back toward the middle once A
// has passed it. The one who falls leaves a horse that drifts off; the one who flees rides to his mark.
TEST_F(Contest, TheHorsesRideSideBySideAlongOneLineUntilTheDuelIsOver) {
    using ports::Side;
    open();
    ports::DuelStagePort& stage = *duelStage;
    // Counts the physics steps, since the horses move by the step and a frame is not assumed to
    // hold a fixed number of them.
    int steps = 0;
    const engine::Connection counting = engine::loop().fixedUpdate.connect([&](float) { ++steps; });
    EXPECT_EQ(
        play(
            [&] {
                stage.open(hero(2), hero(4), Side::A);
                const auto horsemen = screen->app.scene().root().all<ViewHeroPK>();
                ViewHeroPK& a = *horsemen.at(0);
                ViewHeroPK& b = *horsemen.at(1);
                const Vec3 placed = a.node().position();
                // Each coordinate may lie up to 1 beyond its lower bound, -3.3 across and -1 along
                // the line.
                EXPECT_TRUE(placed.x >= -3.3f && placed.x < -2.3f && placed.z >= -1.f && placed.z < 0.f);
                // A power strike lasts as long as its own pose, and no blow is added to it.
                const double began = tasks::now();
                stage.playPow(Side::A);
                const float pose = a.node().all<ClipPlayer>().at(1)->length("pow");
                EXPECT_NEAR(tasks::now() - began, pose, 0.05);

                stage.playApproach();
                // Wherever he was placed, the approach ends on one exact mark.
                EXPECT_NEAR(glm::distance(a.node().position(), Vec3(-1.15f, 0.f, -0.5f)), 0.f, 1e-4f);

                bool forth = false;
                bool back = false;
                for (int frame = 0; frame < 300; ++frame) {
                    // Places and directions are noted before the frame, because the steps within
                    // it move the horses by the directions they had then.
                    const Vec3 was[] = {a.node().position(), b.node().position()};
                    const Vec3 dirs[] = {a.horseDir(), b.horseDir()};
                    const int before = steps;
                    tasks::nextFrame();
                    // In the frame where A turns, some steps may have used the old direction and
                    // some the new, so the distance is not checked.
                    if (a.horseDir() != dirs[0]) {
                        EXPECT_NE(a.horseDir().z, b.horseDir().z);
                        // A turn points back to the middle: from z = -0.5 the new direction must
                        // be positive, from 0.5 negative.
                        EXPECT_EQ(a.horseDir().z > 0, was[0].z <= 0) << was[0].z;
                        continue;
                    }
                    for (int i = 0; i < 2; ++i) {
                        const Vec3 moved = horsemen[i]->node().position() - was[i];
                        // A direction is the distance covered in one step: 0.1 along z over 2
                        // steps must move the horse by 0.2.
                        EXPECT_NEAR(glm::distance(moved, dirs[i] * float(steps - before)), 0.f, 1e-4f);
                    }
                    // A product below zero would mean that they ride in opposite ways.
                    EXPECT_GE(dirs[0].z * dirs[1].z, 0.f);
                    forth = forth || dirs[0].z > 0;
                    back = back || dirs[0].z < 0;
                }
                EXPECT_TRUE(forth && back);

                stage.endFight();
                stage.playFall(Side::B);
                // The riderless horse drifts back by 0.3 at each physics step.
                EXPECT_EQ(b.horseDir(), Vec3(0.f, 0.f, -0.3f));
                stage.playEscape(Side::A);
                EXPECT_NEAR(a.node().position().x, -10.f, 1e-4f);
                stage.close();
                const Vec3 still = b.node().position();
                // The step is called by hand, so a horse that still moved after closing would show
                // it at once.
                b.fixedUpdate(engine::kFixedStep);  // stopped, he stays
                EXPECT_EQ(b.node().position(), still);
                return 0;
            },
            [] {}),
        0);
}

TEST_F(Contest, ATiradeCanBeChosenOnceItIsOffered) {
    open();
    ports::DebateStagePort& stage = *debateStage;
    const auto choice = [&] {
        stage.open(hero(2), hero(4));
        EXPECT_FALSE(usable("debate/a/buttons/pow"));
        // Waits within the task until `press` has clicked the power, the one choice offered.
        const auto kind = stage.choose(ports::Side::A, {.pow = true})->kind;
        stage.close();
        return static_cast<int>(kind);
    };
    const auto press = [] {
        if (Widget* button = usable("debate/a/buttons/pow")) driver::click(*button);
    };
    EXPECT_EQ(play(choice, press), static_cast<int>(ports::DebateChoice::Kind::Pow));
}

// A played card flies from the hand to its place on the board at an even pace.
TEST_F(Contest, APlayedCardFliesEvenly) {
    open();
    ports::DebateStagePort& stage = *debateStage;
    const SzCardInfo card{CONST::SZ_CARD_ID::DAOLI_1, "", CONST::SZ_CARD_TYPE::NORMAL, 1, ""};
    const std::array<const SzCardInfo*, 1> hand{&card};
    // The test steps the app itself instead of using `play`, whose glances of 0.2 are too coarse
    // to measure a flight this short.
    const tasks::Task task = tasks::scene().start([&] {
        stage.open(hero(2), hero(4));
        stage.showHand(ports::Side::A, hand);
        stage.playCard(ports::Side::A, 0);
    });
    while (!Canvas::current()->find("debate/a/spot/played")) screen->app.step();
    // The position is relative to the card's spot on the board, so 0 means that it has arrived.
    const auto distance = [] {
        return glm::length(Canvas::current()->get("debate/a/spot/played").position());
    };
    const float start = distance();
    screen->app.stepFor(0.1f);
    const float early = distance();
    screen->app.stepFor(0.2f);
    const float late = distance();
    ASSERT_GT(start, 10.f);
    // The times flown are 0.1 and 0.3, so at an even pace the distances stand as 1 to 3: from 60
    // to 50 and then to 30 gives 30 / 10. A flight that eased in or out would miss this.
    EXPECT_NEAR((start - late) / (start - early), 3.f, 0.3f) << start << " " << early << " " << late;
    screen->app.stepFor(0.3f);
    EXPECT_EQ(distance(), 0.f);
    EXPECT_TRUE(task.done());
}

// Of the two buttons pressed in one frame, the power beats the refresh, whichever came first.
TEST_F(Contest, ThePowerBeatsARefreshPressedInTheSameFrame) {
    open();
    ports::DebateStagePort& stage = *debateStage;
    for (const bool powFirst : {true, false}) {
        std::optional<ports::DebateChoice> choice;
        const tasks::Task task = tasks::scene().start([&] {
            stage.open(hero(2), hero(4));
            choice = stage.choose(ports::Side::A, {.refresh = true, .pow = true});
            stage.close();
        });
        while (!usable("debate/a/buttons/pow")) screen->app.step();
        // No step comes between the two clicks, so the stage finds both buttons pressed in the
        // same frame.
        for (const char* button : powFirst ? std::array{"pow", "refresh"} : std::array{"refresh", "pow"})
            driver::click(Canvas::current()->get(std::string("debate/a/buttons/") + button));
        for (int frame = 0; frame < 100 && !task.done(); ++frame) screen->app.step();
        ASSERT_TRUE(choice) << powFirst;
        EXPECT_EQ(choice->kind, ports::DebateChoice::Kind::Pow) << powFirst;
    }
}

TEST_F(Contest, ADebateIsArguedCardByCard) {
    // The heroes differ only in the third attribute, 100 against 40.
    editHero(2).attributes(50, 50, 100, 50, 50);
    editHero(4).attributes(50, 50, 40, 50, 50);
    open();
    Rng::seedAll(5);
    int cardsPlayed = 0;
    bool refreshed = false;
    const int result = play(
        [&] { return SzManager::StartSZ(hero(2), hero(4)); },
        [&] {
            EXPECT_FALSE(usable("debate/b/hand/card0"));
            // The last enabled card of the hand is taken. None is enabled while the player may not
            // play, and then the glance passes without a click.
            Widget* card = nullptr;
            for (const auto& held : Canvas::current()->get("debate/a/hand").children()) {
                if (held->enabled()) card = held.get();
            }
            if (!card) return;
            // The exchange is reached only when the button is usable, and marks the refresh as
            // done, so later glances go on to play cards.
            if (Widget* refresh = usable("debate/a/refresh"); refresh && !std::exchange(refreshed, true)) {
                const float anger = gauge("debate/a/hero/pow");
                driver::click(*refresh);
                screen->app.stepFor(0.1f);
                EXPECT_LT(gauge("debate/a/hero/pow"), anger);
                // The card was picked from the hand as it was before the refresh, so it is not
                // used any more.
                return;
            }
            // The words are copied before the click, which takes the card out of the hand.
            const std::string words = card->get<Label>("label").text();
            driver::click(*card);
            screen->app.stepFor(0.1f);
            EXPECT_EQ(Canvas::current()->get<Label>("debate/a/played/label").text(), words);
            ++cardsPlayed;
        });
    EXPECT_GT(cardsPlayed, 1);
    EXPECT_TRUE(refreshed);
    ASSERT_NE(result, 0);
    // The loser is hero 4 when the result is 1 and hero 2 otherwise; both his record and his gauge
    // must be at zero.
    EXPECT_EQ(hero(result == 1 ? 4 : 2).hp, 0);
    EXPECT_EQ(gauge(result == 1 ? "debate/b/hero/hp" : "debate/a/hero/hp"), 0.f);
}

TEST_F(Contest, TheMarksOfWhoArguesFirstAreWrittenInThePlayersScript) {
    open();
    const struct {
        const char *language, *first, *second;
    } cases[] = {
        {LANG::ZHS, "sz_ui_first", "sz_ui_second"},
        {LANG::JPN, "sz_ui_first", "sz_ui_second"},
        {LANG::KOR, "sz_ui_first_kr", "sz_ui_second_kr"},
        {LANG::EN, "sz_ui_first_en", "sz_ui_second_en"},
    };
    ports::DebateStagePort& stage = *debateStage;
    const auto marks = [&] {
        stage.open(hero(2), hero(4));
        // The stage stays open while the language changes, so `showOrder` has to choose the marks
        // anew at each call. With B arguing first, A carries the second mark.
        for (const auto& [language, first, second] : cases) {
            Translate::setLanguage(language);
            stage.showOrder(ports::Side::B);
            const SpriteRef& a = Canvas::current()->get<Picture>("debate/a/order").sprite();
            const SpriteRef& b = Canvas::current()->get<Picture>("debate/b/order").sprite();
            EXPECT_EQ(a.name(), second) << language;
            EXPECT_EQ(b.name(), first) << language;
            EXPECT_TRUE(a && b) << language << ": the atlas has both marks";
        }
        // The language is shared state, so it is put back before the stage closes.
        Translate::setLanguage(LANG::ZHS);
        stage.close();
        return 0;
    };
    EXPECT_EQ(play(marks, [] {}), 0);
}

}  // namespace
