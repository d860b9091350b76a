// The turn loop, played as the big map plays it.
#include "turn/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/turn.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/preference.h"
#include "base/random.h"
#include "ports/plug.h"
#include "ports/script.h"
#include "ports/tutorial.h"
#include "ports/windowless/answers.h"
#include "ports/windowless/transcript.h"
#include "rules/effects/defection.h"
#include "rules/effects/ending.h"
#include "setup/lifecycle/forces.h"
#include "setup/new_game.h"
#include "setup/saves.h"
#include "state/storage/data_folder.h"
#include "state/storage/save_files.h"
#include "state/store/datacenter.h"
#include "support/failing_disk.h"
#include "support/temp_dir.h"
#include "support/world.h"
#include "turn/controls.h"

namespace {

using testing::ElementsAre;

// An option of the preference and not a number of turns: with it, a single ended turn is enough to
// write slot 0.
constexpr int kSaveEveryTurn = 3;

// Stands in for the scenario's script. It notes the hooks it receives in order, can be made to
// fail, and gives the verdict when the loop asks whether the game is over; an empty verdict lets
// the game go on.
struct Listener : ports::ScriptPort {
    bool hasScript() const override { return true; }
    void Handle_OnStoryStart() override { heard.push_back("start"); }
    void Handle_OnStoryLoad() override { heard.push_back("load"); }
    void Handle_OnNewTurn() override {
        // Noted before the throw, so a broken hook is still on record as called.
        heard.push_back("turn");
        if (broken) throw std::runtime_error("broken hook");
    }
    void Handle_OnSubgroupTurn(int groupid, int /*subgroupid*/) override {
        // Goes to the log and not into heard, so that its place among the loop's own log lines can
        // be checked.
        Log::info("the script hears of the turn of force {0}", groupid);
    }
    std::optional<int> Handle_CheckGameEnd() override { return verdict; }

    std::vector<std::string> heard;
    bool broken = false;
    std::optional<int> verdict;
};

// Plays whole turns on a small world. A test first edits the world, then calls start(), then ends
// turns; edits to the story made after start() has published it come too late for the game being
// played.
class Turns : public testing::Test {
protected:
    Turns() {
        world.addTwoRealms();
        DataStoryCfg& rules = world.story().cfg;
        // With these off, the computer's force does not upset the gold, the queue and the owners
        // that the tests expect.
        rules.ai_attack = rules.ai_waijiao = rules.ai_dengyong = false;
    }
    // Undoes the AI::init() of open(). The body of a destructor runs before the members go, so the
    // world still exists here.
    ~Turns() override { AI::deInit(); }

    // Brings a loaded story or a loaded save to the player's first command, in one task and in
    // this order. It loads nothing itself, which is why the autosave test can use it without
    // start().
    void open() {
        world.run([] {
            TurnLoop::prepareMap();
            AI::init();
            TurnLoop::prepareGame();
            TurnLoop::startGame();
        });
    }

    void start() {
        world.publish();
        Datacenter::loadStory(World::kStoryId, false);
        open();
    }

    void endTurns(int count) {
        for (int i = 0; i < count; ++i) {
            // One yes for the one question of this turn. Without an answer the question counts as
            // declined and the turn does not end, so the answer is laid out afresh each time.
            ports::answers().confirm = {true};
            world.run(TurnLoop::cmdRun);
        }
    }

    // Year, month and xun. The xun runs from 0 to 2, so three rounds make a month: 200, 1, 0
    // becomes 200, 2, 0 after three.
    std::array<int, 3> date() const {
        return {world.setting().year, world.setting().month, world.setting().xun};
    }

    World world;
    Listener script;
    // Refers to script, so it must be declared after it and is destroyed before it.
    ports::Plug<ports::ScriptPort> plug{script};
};

TEST_F(Turns, ThirtySixMakeAYearWithItsMonthsAndSeasons) {
    world.editBuilding(1).soldiers(0).order(50);  // no rations, and order too low to matter to income
    start();
    const Log::Capture log;
    std::vector<int> seasons;
    for (int turn = 0; turn < 36; ++turn) {
        // Cleared before each turn, or a change of season would be counted again in the turns
        // after it.
        ports::transcript().clear();
        endTurns(1);
        for (const auto& change : ports::transcript().all("setSeason")) seasons.push_back(change.value);
    }

    EXPECT_THAT(date(), ElementsAre(201, 1, 0));
    EXPECT_THAT(seasons, ElementsAre(1, 2, 3, 0));
    // Gold comes in twelve times a year and food four times: 5000 + 12 * 495 = 10940 and 50000 + 4
    // * 2500 = 60000.
    EXPECT_EQ(world.city(1).gold, 5000 + 12 * (500 - 5));  // less the pay of his one officer
    EXPECT_EQ(world.city(1).food, 50000 + 4 * 2500);
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_TRUE(TurnLoop::cmdEnable());
}

TEST_F(Turns, TheWaitForThePlayerIsLoggedBeforeTheScriptHearsOfHisTurn) {
    start();
    const Log::Capture log;
    endTurns(1);

    // Keeps just the two kinds of line whose order matters. Both reach the same list because the
    // listener logs its call as info.
    const auto told = [](std::string_view line) {
        return line.find("wait player cmd") != line.npos || line.find("of force 1") != line.npos;
    };
    EXPECT_THAT(filtered(log.infos, told),
                ElementsAre("[Turn] wait player cmd:0", "the script hears of the turn of force 1"));
}

TEST_F(Turns, PlayersComeFirstInReverseAndBanditsLast) {
    // Forces 3 and 5 are both inactive, yet only the bandits get a place in the queue.
    world.addForce(3).inactive().bandits();
    world.addForce(4).player();
    world.addForce(5).inactive();
    world.addCity(4, {14, 3}, 4);
    world.addHero(5, 4);
    start();
    EXPECT_THAT(world.setting().que, ElementsAre(4, 1, 2, 3));
    EXPECT_EQ(Datacenter::curGroup->id, 4);

    endTurns(1);
    // The front of the queue is the force whose turn it is, and it leaves when the turn is over.
    // The date waits until the queue has run out.
    EXPECT_THAT(world.setting().que, ElementsAre(1, 2, 3));
    EXPECT_THAT(date(), ElementsAre(200, 1, 0));

    // The queue is now 1, 99, 2, 3. The id that belongs to no force must be passed over without
    // stopping the round.
    world.setting().que.insert(world.setting().que.begin() + 1, 99);  // a force that has fallen meanwhile
    endTurns(1);
    EXPECT_EQ(Datacenter::curGroup->id, 4);
    EXPECT_THAT(date(), ElementsAre(200, 1, 1));
}

TEST_F(Turns, TheAutosaveResumesTheSameTurnWithoutPayingAgain) {
    Preference::setAutoSaveOption(kSaveEveryTurn);
    start();
    endTurns(3);
    const int gold = world.city(1).gold;
    const int food = world.city(1).food;
    // Makes sure that income has been paid in these turns; otherwise the comparison after loading
    // would prove nothing.
    ASSERT_GT(gold, 5000);
    endTurns(1);

    script.heard.clear();
    Datacenter::loadRawSaves();
    Datacenter::loadSave(0);
    open();
    // Four turns were ended, but the save holds the date that three had reached: it resumes the
    // turn that was ended last, with that month's income already in it.
    EXPECT_THAT(date(), ElementsAre(200, 2, 0));
    EXPECT_EQ(world.city(1).gold, gold);
    EXPECT_EQ(world.city(1).food, food);
    // Neither "start" nor "turn" is heard, since the new turn was announced before the save was
    // made.
    EXPECT_THAT(script.heard, ElementsAre("load"));
    EXPECT_EQ(Datacenter::curGroup->id, 1);
    EXPECT_TRUE(TurnLoop::cmdEnable());
}

TEST_F(Turns, ThePlayerIsWarnedOfIdleArmiesAndMayThinkAgain) {
    world.addArmy(1, {8, 8}, {2});
    start();
    // No answer is laid out here or below, so both questions are declined. The first names the
    // idle army; once it has acted, the plain question is asked.
    world.run(TurnLoop::cmdRun);
    world.army(1).acted = true;
    world.run(TurnLoop::cmdRun);

    EXPECT_THAT(ports::transcript().texts("confirm"),
                ElementsAre("CFM.SURE_TO_NEXT_WITH_UNACTED", "CFM.SURE_TO_NEXT"));
    EXPECT_THAT(date(), ElementsAre(200, 1, 0));
    EXPECT_THAT(script.heard, ElementsAre("start", "turn"));
}

TEST_F(Turns, TheTutorialIsSetUpOnceAndTeachesAtTheStartOfEachPlayerTurn) {
    struct Teacher : ports::TutorialPort {
        void Init() override { heard.push_back("init"); }
        void Turtail(const ui_dynmenu_cell* carriedOut) override {
            // A null cell marks the start of a turn, and a cell a menu command that was carried
            // out.
            heard.push_back(carriedOut ? "cell" : "turn");
        }
        std::vector<std::string> heard;
        // Plugs the teacher into the port for as long as it lives. It comes last so that heard
        // exists before a call can arrive.
        ports::Plug<ports::TutorialPort> plug{*this};
    } teacher;
    for (const int story : {World::kStoryId, DataStory::kTutorialId}) {
        teacher.heard.clear();
        world.story().sid = story;
        world.publish();
        Datacenter::loadStory(story, false);
        open();
        endTurns(2);
        // Three turns from two ended ones, as the opening of the game starts the first.
        if (story == DataStory::kTutorialId)
            EXPECT_THAT(teacher.heard, ElementsAre("init", "turn", "turn", "turn"));
        else EXPECT_THAT(teacher.heard, testing::IsEmpty());
    }
}

TEST_F(Turns, FailedStepsAreShownAndTheGameGoesOn) {
    Preference::setAutoSaveOption(kSaveEveryTurn);
    start();
    // A folder with something in it takes the name of the save, so no file can be written or moved
    // there.
    std::filesystem::create_directories(GameDB::pathOf("save_0.dat") / "in the way");
    script.broken = true;
    ports::transcript().clear();
    const Log::Capture log;
    endTurns(1);

    EXPECT_EQ(log.errors.size(), 1u);  // the hook's; the disk is no fault of the game's
    // The order of the messages shows that the autosave is tried before the script hears of the
    // new turn. Neither failure keeps the date from moving on.
    EXPECT_THAT(ports::transcript().texts("msgbox"),
                ElementsAre("MSG.AUTOSAVE_NOT_SAVED", "SYS.TURN_STEP_FAILED"));
    EXPECT_THAT(date(), ElementsAre(200, 1, 1));
    EXPECT_TRUE(TurnLoop::cmdEnable());
}

TEST_F(Turns, AnAutosaveThatCannotBeWrittenIsToldAndTheOldOneStaysWhole) {
    Preference::setAutoSaveOption(kSaveEveryTurn);
    start();
    endTurns(1);
    const std::optional<std::string> saved = GameDB::readSaveRaw(0);
    ASSERT_TRUE(saved);

    const TempDir elsewhere;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, as the folder changes below
    const std::filesystem::path dataDir = Platform::dataDir();
    // Each failure lasts only for its own turn: the full disk ends with its scope and the data
    // folder is set back. The old save can then be read from its usual place and compared byte for
    // byte.
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"a full disk",
         [&] {
             const FullDisk disk;
             endTurns(1);
         }},
        {"an unwritable folder",
         [&] {
             Platform::setDataDir(unwritableFolder(elsewhere.path()));
             endTurns(1);
             Platform::setDataDir(dataDir);
         }},
    };
    for (const auto& [what, endTurnOnFailingDisk] : failures) {
        ports::transcript().clear();
        const Log::Capture log;
        endTurnOnFailingDisk();
        EXPECT_THAT(ports::transcript().texts("msgbox"), ElementsAre("MSG.AUTOSAVE_NOT_SAVED")) << what;
        EXPECT_THAT(log.errors, testing::IsEmpty()) << what;
        EXPECT_EQ(GameDB::readSaveRaw(0), saved) << what;
        EXPECT_TRUE(TurnLoop::cmdEnable()) << what;
    }
}

TEST_F(Turns, AWinEndsTheGameAlsoWhenItsRecordCannotBeWritten) {
    // Without autosaves the only message left to expect is the one about the record.
    Preference::setAutoSaveOption(0);
    start();
    script.verdict = 1;
    ports::transcript().clear();
    {
        const FullDisk disk(0);
        endTurns(1);
    }
    EXPECT_THAT(ports::transcript().texts("msgbox"), ElementsAre("MSG.RECORD_NOT_SAVED"));
    EXPECT_EQ(ports::transcript().all("statics").size(), 1u);
    EXPECT_FALSE(TurnLoop::cmdEnable());
}

TEST_F(Turns, NothingRunsAfterTheEnd) {
    start();
    script.verdict = 2;
    // The verdict is already set, so the first ended turn ends the game and the second must do
    // nothing. Force 1 has left the queue by then and force 2 has not had its turn.
    script.heard.clear();
    endTurns(2);

    EXPECT_TRUE(LogicHelper::GameEnd);
    EXPECT_THAT(world.setting().que, ElementsAre(2));
    EXPECT_THAT(date(), ElementsAre(200, 1, 0));
    EXPECT_THAT(script.heard, testing::IsEmpty());
    EXPECT_FALSE(TurnLoop::cmdEnable());
}

// The end is looked for when a player's turn is over, but not when his force is his no longer.
TEST_F(Turns, TheEndIsLookedForOnlyAfterTheTurnOfAForceThatIsStillAPlayers) {
    world.addForce(4).player();
    world.addCity(4, {14, 3}, 4);
    world.addHero(5, 4);
    start();
    // Stands from here on, so the game would end the first time the loop asks for it.
    script.verdict = 1;
    ASSERT_EQ(Datacenter::curGroup->id, 4);
    // The force is handed over during its own turn, so its end passes without the question and
    // force 1 comes next.
    world.force(4).isplayer = false;
    endTurns(1);
    ASSERT_FALSE(LogicHelper::GameEnd);
    ASSERT_TRUE(Datacenter::curGroup);
    EXPECT_EQ(Datacenter::curGroup->id, 1);

    endTurns(1);
    EXPECT_TRUE(LogicHelper::GameEnd);
}

TEST_F(Turns, ARebelForcePlaysItsNextTurn) {
    world.addCity(3, {14, 3}, 2);
    world.addHero(5, 3);
    start();
    DataGroup& rebels = Datacenter::addGroup();
    // The revolt falls in the middle of a round. The rebels are not played in it but take their
    // place when the next queue is made.
    world.run([&] { LogicHelper::doCityNewGroup(world.city(3), rebels, &world.hero(5)); });
    endTurns(1);
    EXPECT_THAT(world.setting().que, ElementsAre(1, 2, rebels.id));

    const Log::Capture log;
    endTurns(1);
    EXPECT_TRUE(log.contains(rebels.DebugName() + "'s turn"));
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_EQ(world.city(3).group, &rebels);
}

}  // namespace
