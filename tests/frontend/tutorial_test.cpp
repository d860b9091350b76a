/*
 * Drives the tutorial's lessons through Turtail and checks what the player would be told and which
 * step comes next. The fixture starts the tutorial scenario without the menus; its tests then
 * change records or the step state by hand, run the lessons and read the transcript of talks,
 * boxes and scene changes. That state and the transcript last for a whole test, so each run
 * continues from the one before and the counts add up. The later tests use a real front end or
 * panel screen to check the scenario's own script, the speaker's box and the task bar's place
 * among other widgets.
 */
#include <gmock/gmock.h>

#include "base/numeric.h"
#include "base/scoped.h"
#include "base/tasks.h"
#include "base/translate.h"
#include "frontend/front_end.h"
#include "frontend/tutorial/task_bar.h"
#include "frontend/tutorial/turtal_helper.h"
#include "ports/menu.h"
#include "ports/windowless/answers.h"
#include "ports/windowless/transcript.h"
#include "setup/lifecycle/facilities.h"
#include "setup/lifecycle/tasks.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/text/labels.h"
#include "support/built_in_story.h"
#include "support/screen/panel_screen.h"
#include "support/world.h"
#include "turn/tasks/domestic.h"
#include "turn/tasks/tick.h"
#include "turn/world/heroes.h"
#include "ui/framework/dialog.h"
#include "ui/framework/widgets/controls.h"
#include "ui/panels/hud/main_board.h"

using namespace TurtalHelper;
using CONST::SHESHITYPE::BINGSHEL1;
using CONST::SHESHITYPE::DUANYECHANGL1;
using CONST::SHESHITYPE::NONGCHANGL1;
using CONST::SHESHITYPE::SHICHANGL1;
using testing::ElementsAre;

namespace {

constexpr int kWarlords = 3;
constexpr int kTutorial = 100;

class Tutorial : public testing::Test {
protected:
    // The scenario must be running before Init, and the transcript is cleared last, so a test
    // counts from zero at its first run.
    void SetUp() override {
        Translate::setLanguage(LANG::ZHS);
        Translate::LoadLanguage();  // the lessons' own words
        startBuiltInStory(kTutorial);
        Init();
        ports::transcript().clear();
    }
    void TearDown() override {
        resetGameState();
        Translate::setTable("null");
    }

    // Without a cell this is a plain pass over the lessons; with one, it is the pass made for a
    // chosen menu command. The task holds the bare pointer, so the cell must outlive the call.
    static void run(const ui_dynmenu_cell* cell = nullptr) {
        tasks::run([cell] { Turtail(cell); });
    }

    /// A facility of the player's that is being built, with the task that builds it.
    static DataSheshi& order(int type, GridXY xy) {
        // comp is left alone here: the DEV task is what makes this an order. The reference lets a
        // test change the facility afterwards.
        DataSheshi& facility = Datacenter::newSheshi(1, xy, type);
        Datacenter::newTask(CONST::TASKTYPE::DEV, 1, facility.id, 2, 0);
        return facility;
    }

    // The opposite of order(): a facility that stands, with no task behind it. The lessons tell
    // the two apart.
    static void finish(int type, GridXY xy) { Datacenter::newSheshi(1, xy, type).comp = true; }

    // Clears the mark on the heroes of all forces, not just the player's. The farm's step does not
    // pass while everyone has acted.
    static void freeEveryone() {
        for (DataHero* hero : Datacenter::getHeros()) hero->acted = false;
    }

    static int talks() { return ports::transcript().count("talk"); }
    static std::vector<std::string> boxes() { return ports::transcript().texts("msgbox"); }
};

// Replaces the fixture's scenario without calling Init again. The whole transcript must stay
// empty, so a box or a completion sign would fail this as much as a talk.
TEST_F(Tutorial, OtherScenariosPassThroughUntouched) {
    resetGameState();
    startBuiltInStory(kWarlords);
    const ui_dynmenu_cell conscription{.id = kCmdZhengbing};
    run();
    run(&conscription);
    EXPECT_TRUE(ports::transcript().entries().empty());
}

// SetUp has already called Init with the guide present, so it is called again once hero 99 is
// gone.
TEST_F(Tutorial, ATutorialWithoutItsGuideTeachesNothing) {
    Datacenter::curGame->heros.remove(99);
    Init();
    run();
    EXPECT_TRUE(ports::transcript().texts("talk").empty());
}

TEST_F(Tutorial, TheFirstTurnTeachesTheScreenAndAsksForAMarket) {
    const int legionPoints = Datacenter::getGroup(1)->subgroups[0]->mp;
    run();
    // The first lesson has 24 lines and the market's task adds 4. One run completes T1 and goes
    // straight on to introduce the next step, where it stops for lack of an order.
    EXPECT_EQ(talks(), 24 + 4);
    EXPECT_THAT(boxes(), ElementsAre("任务：建造一座“<color=#51F2FA>市场</color>”"));
    EXPECT_THAT(ports::transcript().texts("talk"),
                testing::Contains("点击本方都市，点击右边菜单中的“<color=#12FF00>开发</color>”。"));
    EXPECT_EQ(state().cur_tutails, TURTAILS::DEV_SHICHANG);
    EXPECT_THAT(state().m_turtail_completed_list, ElementsAre(TURTAILS::T1));

    run();  // nothing has been ordered
    // Still 28 in total: a waiting step does not repeat its talks.
    EXPECT_EQ(talks(), 28);
    EXPECT_EQ(Datacenter::getGroup(1)->subgroups[0]->mp, legionPoints);
}

TEST_F(Tutorial, AnOrderedMarketAndFarmPassTheirStepsInOneRun) {
    run();
    order(SHICHANGL1, {5, 14});
    order(NONGCHANGL1, {6, 14});
    // Needed for the farm's step, which wants a free officer as well as the order.
    freeEveryone();
    run();
    EXPECT_THAT(state().m_turtail_completed_list,
                ElementsAre(TURTAILS::T1, TURTAILS::DEV_SHICHANG, TURTAILS::DEV_NONGCHANG));
    EXPECT_EQ(state().cur_tutails, TURTAILS::DEV_BINGSE);
    // One each for the market and the farm. The transcript still holds the first run, so T1 showed
    // none.
    EXPECT_EQ(ports::transcript().count("showCompletion"), 2);
}

// The market's step looks for a facility under construction, while the barracks' step also accepts
// one that already stands.
TEST_F(Tutorial, AFinishedMarketIsNoOrderButAFinishedBarracksIs) {
    run();
    finish(SHICHANGL1, {5, 14});
    run();
    EXPECT_EQ(state().cur_tutails, TURTAILS::DEV_SHICHANG);
    EXPECT_FALSE(isTurialCompleted(TURTAILS::DEV_SHICHANG));

    // Jumps over the market and the farm by hand; the barracks' step passes although neither of
    // them is in the completed list.
    state().cur_tutails = TURTAILS::DEV_BINGSE;
    finish(BINGSHEL1, {6, 14});
    freeEveryone();
    run();
    EXPECT_TRUE(isTurialCompleted(TURTAILS::DEV_BINGSE));
    EXPECT_EQ(state().cur_tutails, TURTAILS::DEV_DUANYECHANG);
}

// One run lifts the market from 0 to 10 short of its maximum. It stays unfinished, so completing
// it is left to its building task.
TEST_F(Tutorial, HurriedFacilitiesLackTenOfTheirDurability) {
    DataSheshi& market = order(SHICHANGL1, {5, 14});
    market.hp = 0;
    run();
    EXPECT_EQ(market.hp, market.MaxHp() - 10);
    EXPECT_FALSE(market.comp);
}

TEST_F(Tutorial, WithoutAFreeOfficerTheLessonSaysSoAndTheRunEnds) {
    run();
    // Set after the first run and before the orders: the market's step passes even so, and the run
    // then halts at the farm.
    for (DataHero* hero : Datacenter::getHeros()) hero->acted = true;
    order(SHICHANGL1, {5, 14});
    order(NONGCHANGL1, {6, 14});
    run();
    EXPECT_EQ(state().cur_tutails, TURTAILS::DEV_NONGCHANG);
    EXPECT_FALSE(isTurialCompleted(TURTAILS::DEV_NONGCHANG));  // it waits for the next run
    // The first run gave 28 talks; the second adds 11, which makes 39.
    EXPECT_EQ(ports::transcript().texts("talk").size(), 28u + 9u + 2u);
    EXPECT_THAT(ports::transcript().texts("talk"),
                testing::Contains("点击本方都市，点击右边菜单中的“<color=#12FF00>开发</color>”，"));
    // The farm waits for a free man, and its task says no more than any other.
    EXPECT_THAT(boxes(), ElementsAre(testing::_, "任务：建造一座“<color=#51F2FA>农场</color>”"));

    // The farm's order still stands, so freeing the officers is enough for the next run to pass
    // the step.
    freeEveryone();
    run();
    EXPECT_TRUE(isTurialCompleted(TURTAILS::DEV_NONGCHANG));
}

// Completing this step and leaving it are separate: the conscription command completes it, but the
// current step moves on only once the forge stands. Another command, or a run without one,
// completes nothing.
TEST_F(Tutorial, OnlyTheBuildingMenusCommandsCountAndTheirFacilitiesMustStand) {
    freeEveryone();
    state().m_turtail_completed_list = {TURTAILS::T1};
    state().cur_tutails = TURTAILS::ZHENGBING;
    const ui_dynmenu_cell conscription{.id = kCmdZhengbing};
    const ui_dynmenu_cell production{.id = kCmdShengchanbingzhuang};
    run(&production);
    run();
    EXPECT_FALSE(isTurialCompleted(TURTAILS::ZHENGBING));

    run(&conscription);
    EXPECT_TRUE(isTurialCompleted(TURTAILS::ZHENGBING));
    EXPECT_EQ(state().cur_tutails, TURTAILS::ZHENGBING);  // the forge is not finished

    // A plain run is enough now, since the command was already recorded as completed and just the
    // forge was lacking.
    finish(DUANYECHANGL1, {6, 14});
    run();
    EXPECT_EQ(state().cur_tutails, TURTAILS::SHENGCHANBINGZHUANG);
}

TEST_F(Tutorial, TheEnemyComesOnceEvenWhenTheLessonsAreTakenAgain) {
    // A reference, so the checks below see the city as it is after the run; the two numbers are
    // copied first to compare with.
    const DataCity& enemy = *Datacenter::getCity(2);
    const int soldiers = enemy.soldier;
    const int food = enemy.food;
    // Puts the lessons at a weapons step that is already completed, so the run goes on to the
    // enemy's attack. ENEMY_ATTACK is left out of the list each time, so the second call shows
    // that something other than the list keeps a second army away.
    const auto reachWeapons = [] {
        freeEveryone();
        state().m_turtail_completed_list = {TURTAILS::T1, TURTAILS::SHENGCHANBINGZHUANG};
        state().cur_tutails = TURTAILS::SHENGCHANBINGZHUANG;
        run();
    };
    reachWeapons();
    ASSERT_EQ(Datacenter::getArmys().size(), 1u);
    const DataArmy& army = *Datacenter::getArmys().front();
    EXPECT_EQ(army.xy(), kEnemyArrival);
    EXPECT_EQ(army.soldier, 2500);
    EXPECT_EQ(army.delegateType, CONST::ARMYDELEGATE::ATTACK_AREA);
    EXPECT_TRUE(army.acted);
    EXPECT_TRUE(Datacenter::getHero(5001)->acted);
    // The army's men and food come out of the city's stores: 2500 soldiers and 8000 food.
    EXPECT_EQ(enemy.soldier, soldiers - 2500);
    EXPECT_EQ(enemy.food, food - 8000);
    EXPECT_EQ(state().cur_tutails, TURTAILS::PLAYER_DEFEND);

    Init();  // as a loaded game does
    reachWeapons();
    EXPECT_EQ(Datacenter::getArmys().size(), 1u);
}

TEST_F(Tutorial, ABeatenCaptainLeadsNoSecondArmy) {
    DataHero& captain = *Datacenter::getHero(5001);
    const int enemySoldiers = Datacenter::getCity(2)->soldier;
    // The loop's own name state hides the function, hence the qualified calls below. Both cases
    // can share one game because neither may send an army or take soldiers from the city.
    for (const auto& [state, force] : {std::pair{CONST::HEROSTATE::FULU, 1}, {CONST::HEROSTATE::ZAIYE, 0}}) {
        captain.state = state;
        captain.groupid = force;
        freeEveryone();
        TurtalHelper::state().m_turtail_completed_list = {TURTAILS::T1, TURTAILS::SHENGCHANBINGZHUANG};
        TurtalHelper::state().cur_tutails = TURTAILS::SHENGCHANBINGZHUANG;
        run();
        EXPECT_TRUE(Datacenter::getArmys().empty()) << toInt(state);
        EXPECT_EQ(Datacenter::getCity(2)->soldier, enemySoldiers);
        EXPECT_FALSE(isTurialCompleted(TURTAILS::ENEMY_ATTACK));
    }
}

// Refusing leaves the step as it is, so the next run asks again: two questions in all, and one
// change of scene, after the yes.
TEST_F(Tutorial, TheEndAsksToLeaveAndComesBackWhileThePlayerStays) {
    state().m_turtail_completed_list = {TURTAILS::T1, TURTAILS::ENEMY_ATTACK};
    state().cur_tutails = TURTAILS::PLAYER_DEFEND;
    ports::answers().confirm = {false};
    run();
    EXPECT_EQ(ports::transcript().count("confirm"), 1);
    EXPECT_EQ(ports::transcript().count("loadScene"), 0);

    ports::answers().confirm = {true};
    run();
    EXPECT_EQ(ports::transcript().count("confirm"), 2);
    EXPECT_THAT(ports::transcript().texts("loadScene"), ElementsAre("mainmenu"));
}

}  // namespace

namespace {

// Started through the menus instead of the fixture, and read once the story's opening has been
// confirmed. Attack and the two _en switches are off, while defence stays on.
TEST(TutorialScript, KeepsTheEnemyAtHomeInANewGame) {
    FrontEnd game;
    game.openMainMenu();
    game.play(
        "click newgame; click history; idle; click story0; click ok; idle; click ok; idle; click ok; idle");
    game.play("wait story/ok; click story/ok; idle");
    const DataStoryCfg& switches = Datacenter::curGame->story->cfg;
    EXPECT_FALSE(switches.ai_attack);
    EXPECT_FALSE(switches.ai_dev_en);
    EXPECT_FALSE(switches.ai_zhengbing_en);
    EXPECT_TRUE(switches.ai_defend);
}

TEST(TutorialScript, TheGuideKeepsClearOfTheButtonsThatHeShows) {
    FrontEnd game;
    game.openMainMenu();
    game.play(
        "click newgame; click history; idle; click story0; click ok; idle; click ok; idle; click ok; idle");
    game.play("wait story/ok; click story/ok; wait talk");
    // Measured anew at each call, because the box moves between lines.
    const auto box = [&] { return game.widget("talk/speaker").screenRect(); };
    const auto covers = [&](std::string_view path) {
        const engine::Widget& button = game.widget(path);
        // A hidden button cannot be covered, so it passes.
        return button.isShown() && !box().intersection(button.screenRect()).empty();
    };
    constexpr int kLinesOfTheFirstLesson = 24;
    float lifted = 0;
    for (int line = 1; line <= kLinesOfTheFirstLesson; ++line) {
        for (const char* button :
             {"shortcuts/messages", "shortcuts/watch", "run_panel/system", "run_panel/run"})
            EXPECT_FALSE(covers(button)) << button << " at line " << line;
        // Keeps the height of the latest line. The 24th click brings up the next lesson's first
        // talk, whose box must then lie lower than the last value kept here.
        lifted = box().y;
        game.play("pass 3; click talk; wait talk");
    }
    EXPECT_LT(box().y, lifted) << "the next lesson speaks from the foot of the screen again";
}

// The guide names the three buttons of the corner as they read, in every language.
TEST(TutorialScript, NamesTheCornerButtonsAsTheyRead) {
    const FrontEnd game;  // with the texts of the game
    // The language is shared by the whole program and is not reset between tests, so it is put
    // back here.
    const Finally backToEnglish([] { Translate::setLanguage(LANG::EN); });
    for (const char* language : {LANG::ZHS, LANG::EN, LANG::JPN, LANG::KOR}) {
        Translate::setLanguage(language);
        EXPECT_EQ(Translate::Str("TUTORIAL.SYSTEM"), Translate::Str("HUD.SYSTEM")) << language;
        EXPECT_EQ(Translate::Str("TUTORIAL.REPORTS"), Translate::Str("HUD.INFO")) << language;
        EXPECT_EQ(Translate::Str("TUTORIAL.END_TURN"), Translate::Str("HUD.RUN")) << language;
    }
}

TEST(TaskBar, StepsBelowTheHintOfAPickAndBackAgain) {
    PanelScreen screen(LANG::EN);
    const auto plate = [&] { return screen.canvas().get("turtail_bar/plate").screenRect(); };
    panel<ui_mainboard>();  // its top bar
    panel<ui_turtail_bar>().Show("March out and destroy the enemy!");
    screen.app.stepFor(1);
    // The plate's place with no hint open, to which it must return exactly at the end.
    const engine::Rect alone = plate();
    EXPECT_LT(alone.top(), screen.canvas().get("mainboard/top").screenRect().y) << "over the top bar";

    panel<ui_globalcancel>().open("March where? Tap the army to stay put");
    screen.app.stepFor(1);  // and it stays there
    const engine::Rect hint = screen.canvas().get("globalcancel/hint").screenRect();
    EXPECT_TRUE(plate().intersection(hint).empty());
    EXPECT_LE(plate().top(), hint.y);  // below it, y running upward

    panel<ui_globalcancel>().Close();
    screen.app.stepFor(1);
    EXPECT_EQ(plate().top(), alone.top());
}

/// A dialog as tall as the screen, or one as small as a question.
class Board : public Dialog {
public:
    // The height goes into the name, so the two boards differ: 300 gives board_300 and 2000 gives
    // board_2000.
    Board(float height)
        : Dialog("board_" + std::to_string(toInt(height)), "Who shall build it?", {.height = height}) {}
    void open() { reveal(); }
};

TEST(TaskBar, GivesWayToADialogThatReachesUpToIt) {
    PanelScreen screen(LANG::EN);
    panel<ui_turtail_bar>().Show("Build a Market");
    const engine::Widget& plate = screen.canvas().get("turtail_bar/plate");
    for (const float height : {300.0f, 2000.0f}) {
        auto& dialog = screen.canvas().add<Board>(height);
        dialog.open();
        screen.app.stepFor(1);
        // The 1000 merely separates the two heights tried here: the plate stays opaque for 300 and
        // vanishes for 2000. It is not the bar's own limit.
        EXPECT_EQ(plate.opacity(), height < 1000 ? 1 : 0) << height;
        dialog.Close();
        screen.app.stepFor(1);
        EXPECT_EQ(plate.opacity(), 1);
        // Taken off the canvas before the next height is tried, after the plate has been seen to
        // come back.
        dialog.remove();
    }
}

}  // namespace
