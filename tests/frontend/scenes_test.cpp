/*
 * Plays the front end's scenes through scripted input and checks what the player sees and what is
 * kept. Except for one check of list order, a test builds a FrontEnd, usually brings it to the
 * main menu and feeds play a string of commands parted by semicolons. Results are read from
 * widgets by name or path, from the shared state behind Datacenter, curGame and Preference, and
 * from files under Platform::dataDir(). Scenes read that shared state as they open, so whatever a
 * test plants there has to be in place before the command that opens the scene. Small helpers pick
 * a scenario, tap a force's city, list the player's forces and store downloads.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/rewards.h"
#include "base/scoped.h"
#include "base/settings_store.h"
#include "engine/input/input.h"
#include "engine/widgets/driver.h"
#include "frontend/front_end.h"
#include "frontend/scenes/big_map_scene.h"
#include "frontend/scenes/force_scene.h"
#include "frontend/scenes/story_scene.h"
#include "ports/map.h"
#include "services/cache/cache_manager.h"
#include "services/release/release_version.h"
#include "services/web/loopback.h"
#include "setup/custom_forces.h"
#include "setup/custom_heroes.h"
#include "setup/new_game.h"
#include "setup/saves.h"
#include "setup/stories.h"
#include "state/records/building.h"
#include "state/records/custom.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/record_json.h"
#include "state/records/rule_info.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/storage/data_folder.h"
#include "state/storage/encoding.h"
#include "state/store/library.h"
#include "support/failing_disk.h"
#include "support/temp_dir.h"
#include "ui/framework/style.h"
#include "ui/framework/widgets/texts.h"
#include "ui/panels/hud/minimap.h"

using Datacenter::curGame;
using testing::ElementsAre;

namespace {

// The sid of the built-in scenario that most tests play, and that the made-up downloads are copied
// from.
constexpr int kWarlords = 3;

// Leaves the scenario picked but not confirmed. curGame exists by then, so a test can still change
// its groups or constraints before "click ok" opens the next scene.
void pickWarlords(FrontEnd& game) {
    game.openMainMenu();
    // The number in story3 is a place in the list, not a sid. The two agree here because lesson
    // 100 takes place 0 and scenarios 1, 2 and 3 follow it.
    game.play("click newgame; click history; click story3");
}

// Taps the marker of the force's first city, named city_ and the city's id. The force must own a
// city, since front() on an empty list is undefined.
void tapCityOf(FrontEnd& game, int force) {
    game.play("click city_" + std::to_string(Datacenter::getGroup(force)->getCitys().front()->id));
}

// Ids of the forces that the player holds, sorted so that ElementsAre can compare them whatever
// their order in curGame->groups.
std::vector<int> playerForces() {
    std::vector<int> ids;
    for (const DataGroup* force : curGame->groups) {
        if (force->isplayer) ids.push_back(force->id);
    }
    std::ranges::sort(ids);
    return ids;
}

TEST(Title, TakesNoTapUntilTheDataIsLoadedAndEscapeAsksOnceBeforeQuitting) {
    FrontEnd game;
    // Brackets the change of scene: still prestart after 5.9, and start within the further limit
    // of 1.
    game.play("pass 5.9");
    EXPECT_EQ(game.app.sceneName(), "prestart");
    ASSERT_TRUE(game.app.stepUntil([&] { return game.app.sceneName() == "start"; }, 1));
    // play throws when a command cannot be carried out. Reaching the start scene is thus not
    // enough for a tap to be taken.
    EXPECT_THROW(game.play("click tap"), std::runtime_error);

    game.openMainMenu();
    // The second escape must not stack another question on the first: one click on back has to
    // leave no dialog and a game that goes on.
    game.play("escape; escape; click confirm/back; idle");
    EXPECT_FALSE(game.widget("confirm").isShown());
    EXPECT_FALSE(game.app.quitting());
    game.play("escape; click confirm/ok");
    EXPECT_TRUE(game.app.quitting());
}

TEST(Title, TheMousesBackButtonAsksBeforeQuittingAsEscapeDoes) {
    FrontEnd game;
    game.openMainMenu();
    // A press needs both phases, so Down and Up are injected in turn as raw pointer events instead
    // of going through a play command.
    for (const auto phase : {engine::PointerPhase::Down, engine::PointerPhase::Up})
        engine::input::inject(engine::PointerEvent{
            .phase = phase, .position = {640, 360}, .button = engine::PointerButton::Back});
    game.play("idle");
    EXPECT_TRUE(game.widget("confirm").isShown());
    game.play("click confirm/ok");
    EXPECT_TRUE(game.app.quitting());
}

TEST(Title, TheStoreReleaseWantsItsAgreement) {
    // Has to be set before the FrontEnd is built, as the title decides while starting whether to
    // ask for the agreement.
    Platform::setFacts({.system = Platform::System::Android});
    {
        // This front end lives in a scope of its own, so that it is gone before the second one is
        // built.
        FrontEnd refusing;
        refusing.play("wait agreement/back; click agreement/back");
        EXPECT_TRUE(refusing.app.quitting());
    }
    FrontEnd game;
    game.play("wait agreement/ok; click agreement/ok; click notice/ok; pass 5");
    // Accepting the dialog does not open the game by itself; the tap waits for the agreed box.
    // Ticking it stores version 1 and enables the tap, and unticking stores 0 and disables it
    // again.
    EXPECT_FALSE(game.widget("tap").enabled());
    game.play("click agreed; wait tap");
    EXPECT_EQ(Preference::AgreementVer(), 1);
    game.play("click agreed");
    EXPECT_EQ(Preference::AgreementVer(), 0);
    EXPECT_FALSE(game.widget("tap").enabled());
}

TEST(Title, TellsOnceOfEachDamagedFileAndWhereItIsKept) {
    // Called for its effect, with the result dropped: it empties the list of files set aside so
    // far, which the notice would otherwise name too.
    Files::takeSetAside();
    // Two kinds of damage: this text fails at the Base64 step, while the next file decodes well
    // but holds JSON that breaks off.
    GameDB::writeTextFile("save_1.dat", "not Base64!");
    GameDB::writeTextFile("customheros.dat", GameDB::encode("{\"cut off"));
    FrontEnd game;
    game.play("wait notice/ok");
    // The damaged file is renamed beside its old place, not deleted, and the notice must give the
    // full path.
    const Files::Path kept = Platform::dataDir() / "save_1.dat.damaged";
    EXPECT_TRUE(engine::driver::shows(
        *engine::Canvas::current(),
        "The file save_1.dat is damaged and cannot be read. It has been kept as " + kept.string()));
    game.play("expect customheros.dat.damaged");
    EXPECT_FALSE(game.widget("tap").enabled());
    game.play("click notice/ok; wait start/tap; click tap; click loadgame; wait saveload/back");
    EXPECT_FALSE(engine::driver::shows(*engine::Canvas::current(), "damaged"));  // told once

    GameDB::writeTextFile("save_3.dat", "not Base64!");  // found by a later reading of the slots
    // Reading the slots again sets the new file aside. Nothing is shown until the load dialog
    // opens, which then tells of save_3.dat alone and lists the slot as Empty.
    Datacenter::loadRawSaves();
    game.play("click saveload/back; click loadgame; wait notice/ok; expect save_3.dat.damaged");
    game.play("click notice/ok; wait saveload/back; expect Empty");
}

TEST(ScenarioList, LessonsComeFirstAndDownloadsApart) {
    MetaStoryIndex index;
    // The sids go in out of order on purpose, which tells the two list orders apart. History puts
    // lesson 100 first and then sorts 1, 2, 3; downloads keep the order in which they were added,
    // so 1002 stands before 1001.
    for (int sid : {3, 1002, 1, 100, 1001, 2}) index.storys[sid].custory = sid > 1000;
    EXPECT_THAT(listedStories(index, StoryMode::HISTORY), ElementsAre(100, 1, 2, 3));
    EXPECT_THAT(listedStories(index, StoryMode::DOWNLOAD), ElementsAre(1002, 1001));
}

TEST(ScenarioList, ADamagedScenarioIsNamedAndAnotherCanBePicked) {
    FrontEnd game;
    game.openMainMenu();
    // The scenario is already held in memory. Dropping it there forces a new read from the data
    // folder, where the rubbish written next is found.
    Datacenter::rawStorys.erase(kWarlords);
    Files::write(Platform::dataDir() / "story_3.dat", "rubbish");

    // The quotes in the message are empty because no title could be read from the damaged file.
    game.play(
        "click newgame; click history; click story3; expect Scenario 3, “”, is damaged; click confirm/ok");
    EXPECT_FALSE(game.widget("selectstory/ok").enabled());
    // The refusal must not block the list: another pick enables ok again and replaces the game.
    game.play("click story1; click selectstory/ok; wait selectgroup");
    EXPECT_EQ(curGame->storyid, 1);
}

TEST(ScenarioList, ADownloadGoesAtOnceWithoutSavesAndWithItsSavesWhenThePlayerAgrees) {
    FrontEnd game;
    game.openMainMenu();
    const auto download = [](int sid) {
        // Works on a copy, so that changing the sid and the flag leaves the built-in scenario as
        // it was.
        DataStory story = copySaved(*Datacenter::getRawStory(kWarlords));
        story.sid = sid;
        story.info.custory = true;
        Datacenter::storeCustory(sid, GameDB::encode(toJsonText(story)));
    };
    constexpr int kUnplayed = 1300;
    constexpr int kPlayed = 1301;
    download(kUnplayed);
    download(kPlayed);
    // A save belongs to the scenario loaded when it is written, so slots 2 and 5 become saves of
    // 1301.
    Datacenter::loadStory(kPlayed, false);
    for (const int slot : {2, 5}) tasks::run([slot] { Datacenter::saveAsync(slot); });
    tasks::run([] { Datacenter::saveAsync(3); });  // of another scenario, and kept
    // Slot 3 was first written from 1301 and is now overwritten from Warlords. Deleting 1301 must
    // go by what the slot holds at present, so the question names 2,5 and not 2,3,5.
    Datacenter::loadStory(kWarlords, false);
    tasks::run([] { Datacenter::saveAsync(3); });
    const auto listed = [] { return listedStories(Datacenter::metaStoryIndex, StoryMode::DOWNLOAD); };
    ASSERT_THAT(listed(), ElementsAre(kUnplayed, kPlayed));

    // 1300 has no saves, so it goes without a question. The pick goes with it, which leaves ok
    // disabled.
    game.play("click newgame; click download; click story0; click selectstory/delete; idle");
    EXPECT_THAT(listed(), ElementsAre(kPlayed));
    EXPECT_FALSE(game.widget("selectstory/ok").enabled());

    // With 1300 gone, 1301 has moved up to story0. Its saves would be lost too, so the slots are
    // named and the player is asked first.
    game.play("click story0; click selectstory/delete; idle");
    EXPECT_THAT(static_cast<engine::Label&>(game.widget("confirm/content")).text(),
                testing::HasSubstr("2,5"));
    // Going back must leave both the download and its saves untouched.
    game.play("click confirm/back; idle");
    EXPECT_THAT(listed(), ElementsAre(kPlayed));
    EXPECT_TRUE(Datacenter::rawSaves[2]);

    game.play("click story0; click selectstory/delete; idle; click confirm/ok; idle");
    EXPECT_THAT(listed(), ElementsAre());
    EXPECT_FALSE(Datacenter::rawSaves[2]);
    EXPECT_FALSE(Datacenter::rawSaves[5]);
    EXPECT_TRUE(Datacenter::rawSaves[3]);
}

// Stores a copy of Warlords under another sid, encoded as a downloaded file is. It needs the
// built-in scenarios to be loaded, so call it after openMainMenu. The sid also names the file:
// 1300 becomes story_1300.dat.
void download(int sid, std::string title = "Warlords") {
    DataStory story = copySaved(*Datacenter::getRawStory(kWarlords));
    story.sid = sid;
    story.info.custory = true;
    story.info.author = "Cao";
    story.info.title = std::move(title);
    Datacenter::storeCustory(sid, GameDB::encode(toJsonText(story)));
}

// A download that cannot be read stays picked, so that the player can delete it.
TEST(ScenarioList, ADamagedDownloadStaysPickedAndCanBeDeleted) {
    FrontEnd game;
    game.openMainMenu();
    constexpr int kDamaged = 1300;
    download(kDamaged);
    // As long as the scenario is held in memory the file would not be read, so it is dropped
    // before the file is spoilt.
    Datacenter::rawStorys.erase(kDamaged);
    Files::write(Platform::dataDir() / "story_1300.dat", "rubbish");

    game.play("click newgame; click download; click story0; expect Scenario 1300; click confirm/ok");
    // curSid has to survive the failed read, because the delete button works on the picked sid.
    // Only ok is disabled.
    EXPECT_EQ(Datacenter::curSid, kDamaged);
    EXPECT_FALSE(game.widget("selectstory/ok").enabled());
    game.play("click selectstory/delete; idle");
    EXPECT_THAT(listedStories(Datacenter::metaStoryIndex, StoryMode::DOWNLOAD), ElementsAre());
    // Leaving the list is not enough: a file left behind would be found again at the next start.
    EXPECT_FALSE(Files::isFile(Platform::dataDir() / "story_1300.dat"));
}

// Ten downloads are more than the eight usually kept, and none of them is hidden: the list grows a page.
TEST(ScenarioList, EmptyDownloadCellsOfferMoreInYellowAndADownloadIsCredited) {
    FrontEnd game;
    game.openMainMenu();
    constexpr int kFirst = 1300;
    // At nine cells a page, sids 1300 to 1308 fill the first page and 1309 stands alone on the
    // second.
    for (int sid = kFirst; sid < kFirst + 10; ++sid) download(sid);
    // Cells are numbered anew on each page, so cell(0) is 1300 before the page is turned and 1309
    // after.
    const auto cell = [&](int k) -> ui_text& {
        return static_cast<ui_text&>(game.widget("story" + std::to_string(k) + "/title"));
    };
    game.play("click newgame; click download; click story0");
    const std::string detail = static_cast<engine::Label&>(game.widget("selectstory/detail")).text();
    EXPECT_THAT(detail, testing::StartsWith("Scenario id: 1300\nAuthor: Cao\nVersion: "));
    EXPECT_THAT(detail, testing::HasSubstr("\n\nAbout: "));
    EXPECT_EQ(static_cast<engine::Label&>(game.widget("selectstory/pages")).text(), "1/2");
    // On the first page the last cell holds a download and so has no colour of its own; the yellow
    // checked below marks an empty one.
    EXPECT_EQ(cell(8).label().color(), std::nullopt);

    ASSERT_TRUE(curGame);
    game.play("click selectstory/next");
    EXPECT_FALSE(curGame) << "turning the page lets the picked game go";
    EXPECT_THAT(cell(0).text(), testing::HasSubstr("Warlords"));
    // Cells 1 and 8 are the first and the last empty ones behind 1309. They stay enabled, since
    // they can be clicked to get more.
    for (int k : {1, 8}) {
        EXPECT_EQ(cell(k).text(), "Get more scenarios");
        EXPECT_EQ(cell(k).label().color(), engine::Color::rgb(0xFFEB04));
        EXPECT_TRUE(game.widget("story" + std::to_string(k)).enabled());
    }
}

// A title too long for its button is clipped at its edge, never cut short, and scrolls while it is picked.
TEST(ScenarioList, APickedTitleTooLongForItsButtonScrolls) {
    FrontEnd game;
    game.openMainMenu();
    // Both rows get the same title, so that being picked is all that can make them differ.
    for (const int sid : {1300, 1301})
        download(sid, "The Long March of the Army of the Green Standard to the West");
    const auto title = [&](int k) -> const engine::Label& {
        return static_cast<ui_text&>(game.widget("story" + std::to_string(k) + "/title")).label();
    };
    game.play("click newgame; click download; wait story0");
    EXPECT_FALSE(title(0).elided());

    // Scrolling moves the label to the left inside its button, so its x falls below zero. The pass
    // gives it time to get past -30.
    game.play("click story0; pass 5");
    EXPECT_LT(title(0).position().x, -30.f);
    EXPECT_FALSE(title(0).elided());
    EXPECT_EQ(title(1).position().x, 0.f);
    EXPECT_FALSE(title(1).elided());

    // Picking another row has to put the first title back at 0, not leave it halfway through its
    // scroll.
    game.play("click story1; pass 5");
    EXPECT_EQ(title(0).position().x, 0.f);
    EXPECT_FALSE(title(0).elided());
    EXPECT_LT(title(1).position().x, -30.f);
}

// A stranger's title of 200 lines covered the preview, and its credits were pushed out of sight.
TEST(ScenarioList, AStrangersTitleIsOneLineInItsRowAndThePreview) {
    FrontEnd game;
    game.openMainMenu();
    std::string title = "Harmless";
    // Each round adds several kinds of line break: a newline, a carriage return, the Unicode line
    // separator and the next-line character.
    for (int line = 0; line < 200; ++line) title += strFormat("\nNOTICE {0}\r\u2028\u0085", line);
    download(1300, title);
    game.play("click newgame; click download; click story0; idle");
    const auto& row = static_cast<ui_text&>(game.widget("story0/title")).label();
    const auto& name = static_cast<engine::Label&>(game.widget("selectstory/name"));
    for (const engine::Label* label : {&row, &name}) {
        // The break between "Harmless" and "NOTICE" has to become a space, not vanish, or the
        // words would run together.
        EXPECT_THAT(label->text(), testing::HasSubstr("Harmless NOTICE 0 "));
        EXPECT_EQ(label->text().find_first_of("\n\r"), std::string::npos);
    }
    // In the preview the name is cut short to stay one line high, which leaves the detail below it
    // its room.
    EXPECT_TRUE(name.elided());
    EXPECT_LT(name.size().y, 40.f);
    EXPECT_GT(game.widget("selectstory/detail").size().y, 100.f);
}

// Nine downloads fill the one page of nine, and no cell is left to offer more.
TEST(ScenarioList, NineDownloadsFillTheOnlyPage) {
    FrontEnd game;
    game.openMainMenu();
    // The titles carry the sid so that the cell can be recognised: place 8 must show 1300 + 8 =
    // 1308.
    for (int sid = 1300; sid < 1309; ++sid) download(sid, strFormat("Warlords {0}", sid));
    game.play("click newgame; click download; wait story8");
    EXPECT_EQ(static_cast<engine::Label&>(game.widget("selectstory/pages")).text(), "1/1");
    EXPECT_THAT(static_cast<ui_text&>(game.widget("story8/title")).text(),
                testing::HasSubstr("Warlords 1308"));
    game.play("click story8; idle");
    EXPECT_EQ(Datacenter::curSid, 1308);
}

TEST(ScenarioList, TheEditorHasRoomForThirtyTwo) {
    FrontEnd game;
    game.openMainMenu();
    // Set after the main menu is open but before the download list is, which works out its pages
    // as it opens.
    Platform::setFacts({.editor = true});
    game.play("click newgame; click download; wait selectstory/next");
    // Thirty-two places at nine a page need four pages: three full ones hold 27, and the last
    // takes the other five.
    EXPECT_EQ(static_cast<engine::Label&>(game.widget("selectstory/pages")).text(), "1/4");
}

TEST(ScenarioList, ABuiltInScenarioIsDescribedWithoutCreditsInAListOfNine) {
    FrontEnd game;
    // Has to be capturing before the list opens, because the grid's measures are logged while it
    // is laid out.
    const Log::Capture log;
    pickWarlords(game);
    // 522 shared among nine rows is 58 each, six more than the cell's own 52.
    EXPECT_TRUE(log.contains("grid.height:522,cell.height:52,cellnum:9"));
    EXPECT_EQ(static_cast<engine::Label&>(game.widget("selectstory/name")).text(), "194.06  Warlords");
    // The text begins with the description itself, where a download's begins with its id, author
    // and version.
    EXPECT_THAT(static_cast<engine::Label&>(game.widget("selectstory/detail")).text(),
                testing::StartsWith("About: "));
}

TEST(ScenarioList, EveryBuiltInTitleStandsWholeOnItsButtonInEveryLanguage) {
    for (const char* language : {LANG::ZHS, LANG::EN, LANG::JPN, LANG::KOR}) {
        // The language is given when the front end is built, so each one needs a new front end.
        FrontEnd game(language);
        game.openMainMenu();
        game.play("click newgame; click history; wait story0");
        // Walks the cells until one does not exist. Cells without a title are passed over.
        for (int cell = 0; engine::Canvas::current()->find(strFormat("story{0}", cell)); ++cell) {
            const auto& button = static_cast<ui_text&>(game.widget(strFormat("story{0}/title", cell)));
            const engine::Label& title = button.label();
            if (title.text().empty()) continue;
            // A title can fail to fit in three ways: too long for its button, drawn smaller, or
            // running over its label. The message names the language and the title.
            EXPECT_FALSE(button.isOverflow() || title.shrunk() || title.overflows())
                << language << ": " << title.text();
        }
    }
}

// The bonuses of an advert watched in the last game go once the map is shown, after the opening callback.
TEST(Opening, TheBonusesAreClearedAfterTheMapIsOnTheScreen) {
    FrontEnd game;
    pickWarlords(game);
    // Adding the bonus in the opening callback makes the order visible: had the clearing come
    // before the callback, the bonus would still be there when the story text shows.
    SceneBigMap::AfterStartUp = [] { Rewards::add(REWARDS_TYPE::ADD_CRITICAL_RATE); };
    // The callback is static and would outlive this test. Finally resets it even when play throws.
    const Finally forget([] { SceneBigMap::AfterStartUp = nullptr; });
    // The three oks confirm the scenario, the force and the game options in turn.
    game.play("click ok; click ok; click ok; wait story/ok");
    EXPECT_FALSE(Rewards::exist(REWARDS_TYPE::ADD_CRITICAL_RATE));
}

TEST(Opening, TheFirstWordsOfANewGameAreSpokenOverThePlayersSeat) {
    FrontEnd game;
    pickWarlords(game);
    game.play("click ok; click ok; click ok; wait story/ok; click story/ok; wait talk");
    // No force was tapped, so the player holds just the one that the list chose, and front() is
    // that one.
    const DataHero& ruler = *Datacenter::getGroup(playerForces().front())->master;
    EXPECT_EQ(ports::map().cameraTile(), ruler.sheshi->xy);
}

TEST(ScenarioList, ADownloadThatCannotBeDeletedIsToldOfAndStaysListed) {
    FrontEnd game;
    game.openMainMenu();
    constexpr int kDownloaded = 1300;
    DataStory story = copySaved(*Datacenter::getRawStory(kWarlords));
    story.sid = kDownloaded;
    story.info.custory = true;
    Datacenter::storeCustory(kDownloaded, GameDB::encode(toJsonText(story)));
    const TempDir elsewhere;
    // Switched only after the download is stored: the list still knows it, but its file can no
    // longer be removed.
    Platform::setDataDir(unwritableFolder(elsewhere.path()));
    const Log::Capture log;

    game.play("click newgame; click download; click story0; click selectstory/delete; idle");
    EXPECT_TRUE(engine::driver::shows(game.widget("msgbox"), "could not be deleted"));
    // The player is told by the message box, and the failure must not be logged as an error as
    // well.
    EXPECT_THAT(log.errors, testing::IsEmpty());
    game.play("click msgbox; idle");
    EXPECT_THAT(listedStories(Datacenter::metaStoryIndex, StoryMode::DOWNLOAD), ElementsAre(kDownloaded));
}

// The map takes the owner of any city, also a force that the list does not offer.
TEST(ForceSelection, TheMapTogglesUpToFourForcesOfAnyOwner) {
    FrontEnd game;
    pickWarlords(game);
    std::vector<int> ids;
    for (const DataGroup* force : Datacenter::getGroups()) {
        // Forces without a city are left out, as they have no marker to tap.
        if (!force->getCitys().empty()) ids.push_back(force->id);
    }
    std::ranges::sort(ids);
    // Takes the second force off the list before the scene opens and builds it. The map must
    // accept it all the same.
    Datacenter::getGroup(ids[1])->groupfix->selectable = false;
    game.play("click ok; idle");

    // Tapping a chosen force lets it go. The list had chosen ids[0], so nobody is left and ok is
    // hidden.
    tapCityOf(game, ids[0]);  // the list's own choice
    EXPECT_FALSE(game.widget("ok").isShown());
    tapCityOf(game, ids[2]);
    const auto& list = dynamic_cast<engine::DropDown&>(game.widget("forces"));
    EXPECT_EQ(list.options()[list.value()].text, Datacenter::getGroup(ids[2])->Name());
    // Lets ids[2] go again, so that the round below starts with nobody chosen.
    tapCityOf(game, ids[2]);
    // Six taps in a row on forces not yet chosen: places 1 to 4 are taken, and 5 and 6 are refused
    // because four is the limit. The scenario must have at least seven forces with a city.
    for (int place = 1; place <= 6; ++place) tapCityOf(game, ids[place]);
    game.play("click ok; wait storysetting");
    EXPECT_THAT(playerForces(), ElementsAre(ids[1], ids[2], ids[3], ids[4]));
}

TEST(ForceSelection, ANewDealWithCustomForcesPutsThemFirstAndOnTheMap) {
    FrontEnd game;
    pickWarlords(game);
    game.play("click ok; wait selectgroup");
    // A custom force needs a seat, so a city without an owner is looked for.
    const std::vector<DataCity*> cities = Datacenter::getCitys([](DataCity& city) { return !city.group; });
    ASSERT_FALSE(cities.empty());
    // Only the id is carried past the new deal; the city is fetched by it again afterwards.
    const int cityid = cities.front()->id;
    const DataHero hero = Datacenter::newCustomHero();
    Datacenter::addCustonHero(hero);
    DataCustomGroup custom{Datacenter::newCustomGroup().id, hero.id, "Xia", cityid, 0xFF000000, {}};
    Datacenter::addCustomGroup(custom);

    // Hands the forces straight to the scene, without going through the dialog that would pick
    // them.
    dynamic_cast<SceneSelectGroup&>(game.app.scene()).takeCustomGroups({custom});
    EXPECT_EQ(dynamic_cast<engine::DropDown&>(game.widget("forces")).options().front().text, "Xia");
    const std::string tapXia = "click city_" + std::to_string(cityid);
    // Dropping the six characters of "click " leaves the marker's name, city_ and the id.
    const auto& marker = dynamic_cast<minimap_unit&>(game.widget(tapXia.substr(6)));
    EXPECT_EQ(marker.m_group_color.color(), style::colorOf(Datacenter::getCity(cityid)->group));
    game.play(tapXia);  // the list's first, and so the one chosen
    EXPECT_FALSE(game.widget("ok").isShown());
    // The tap before had let Xia go, so this one chooses it again before ok can be clicked.
    game.play(tapXia + "; click ok; wait storysetting");
    EXPECT_THAT(playerForces(), ElementsAre(custom.id));
    EXPECT_EQ(Datacenter::getCity(cityid)->group->Name(), "Xia");
}

TEST(ForceSelection, TheMapNamesTheCitiesWithoutTheirMarkers) {
    FrontEnd game;
    pickWarlords(game);
    game.play("click ok; wait selectgroup");
    const int cityid = Datacenter::getCitys().front()->id;
    const auto& marker = dynamic_cast<minimap_unit&>(game.widget("city_" + std::to_string(cityid)));
    EXPECT_TRUE(marker.m_text_name.visible());
    EXPECT_FALSE(marker.m_base.visible() || marker.m_group_color.visible() || marker.m_rel_color.visible());
}

TEST(ForceSelection, EveryForceOfEveryScenarioShowsItsRankAndAdviserWhole) {
    FrontEnd game;
    game.openMainMenu();
    // The walk starts at story1 and so leaves out the lesson at place 0.
    game.play("click newgame; click history; wait story1");
    std::vector<std::string> misfits;
    int shown = 0;
    for (int story = 1; engine::Canvas::current()->find(strFormat("story{0}", story)); ++story) {
        // A cell that cannot be clicked marks the end of the scenarios on the page.
        if (!game.widget(strFormat("story{0}", story)).enabled()) break;
        game.play(strFormat("click story{0}; click selectstory/ok; wait selectgroup", story));
        const auto& forces = dynamic_cast<engine::DropDown&>(game.widget("forces"));
        for (std::size_t option = 0; option < forces.options().size(); ++option) {
            game.play(strFormat("click forces; click option{0}", option));
            ++shown;
            for (const char* name : {"rank", "adviser"}) {
                const auto& value = dynamic_cast<const engine::Label&>(game.widget(name));
                // Misfits are gathered instead of failing at once, so that one run names every
                // text that does not fit.
                if (value.shrunk() || value.overflows()) misfits.push_back(value.text());
            }
        }
        game.play("click selectgroup/back; wait selectstory");
    }
    // Guards against a loop that ends early: with no force looked at, the list of misfits would be
    // empty too.
    EXPECT_GT(shown, 40) << "forces looked at";
    EXPECT_THAT(misfits, testing::IsEmpty());
}

// Any city may be the chosen force's, and so blink within a ring: here all of them do at once.
TEST(ForceSelection, NoRingOnTheMapTouchesANameInAnyLanguageAtEitherSize) {
    std::vector<std::string> touching;
    for (const char* language : {LANG::ZHS, LANG::EN, LANG::JPN, LANG::KOR}) {
        // Four languages at two window sizes make eight front ends, since both are fixed when one
        // is built.
        for (const engine::IVec2 size : {engine::IVec2{1280, 720}, engine::IVec2{1600, 900}}) {
            FrontEnd game(language, size);
            game.openMainMenu();
            game.play("click newgame; click history; wait story0");
            for (int story = 0; engine::Canvas::current()->find(strFormat("story{0}", story)); ++story) {
                if (!game.widget(strFormat("story{0}", story)).enabled()) break;
                game.play(strFormat("click story{0}; click selectstory/ok; wait selectgroup", story));
                auto& map = dynamic_cast<minimap&>(game.widget("minimap"));
                std::vector<int> everyCity(Datacenter::getCitys().size());
                // indicateCitys is given places in the list of cities, 0 up to the count less one,
                // not city ids.
                std::iota(everyCity.begin(), everyCity.end(), 0);
                map.indicateCitys(everyCity);
                // One step lets the new rings be laid out before their places on the screen are
                // read.
                game.app.step();
                for (const auto& indicator : map.get("map/indicators").children()) {
                    const engine::Rect ring = indicator->get("ring").screenRect();
                    for (const auto& unit : map.get("map/buildings").children()) {
                        const auto* city = dynamic_cast<const minimap_unit*>(unit.get());
                        // The buildings layer may hold other things than cities, and a name that
                        // is not shown cannot be touched.
                        if (!city || !city->m_text_name.isShown()) continue;
                        if (ring.intersection(city->m_text_name.screenRect()).empty()) continue;
                        touching.push_back(strFormat("{0} {1}x{2} story{3}: {4}", language, size.x, size.y,
                                                     story, city->m_text_name.text()));
                    }
                }
                game.play("click selectgroup/back; wait selectstory");
            }
        }
    }
    EXPECT_THAT(touching, testing::IsEmpty());
}

TEST(ForceSelection, WithNoForceOnOfferThereIsOnlyTheWayBack) {
    FrontEnd game;
    pickWarlords(game);
    // Done before ok is clicked, because the next scene reads what is selectable as it opens.
    for (DataGroup* force : curGame->groups) force->groupfix->selectable = false;
    game.play("click ok; wait selectgroup");
    EXPECT_FALSE(game.widget("ok").isShown());
    game.play("click back; wait selectstory");
}

TEST(GameOptions, OfferWhatTheScenarioAllowsAndSurviveItsMistakes) {
    FrontEnd game;
    pickWarlords(game);
    DataStorySettingConstraint& allowed = curGame->story->settingconstraint;
    // One difficulty leaves nothing to choose, so its button is disabled, and the default index 7,
    // far past the end, must fall back to that one.
    allowed.diffs = {3};
    allowed.diff_default_idx = 7;
    // 99 is no known value. The default index 0 shows 2 as Frequent, and one click has to skip 99
    // and land on 0, which is NONE.
    allowed.bdeads = {2, 99, 0};
    allowed.bdead_default_idx = 0;
    // An empty list gives no choice at all, and the setting ends as REAL.
    allowed.lifes = {};
    game.play("click ok; click ok; wait storysetting; expect Frequent; click bdead; click mapfog");
    EXPECT_FALSE(game.widget("diff").enabled());
    // Choices stay in the panel until ok: the fog was clicked above but reaches curGame only with
    // the click below.
    EXPECT_FALSE(curGame->setting.mapfog);

    game.play("click ok");
    EXPECT_EQ(curGame->setting.diff, CONST::STORYDIFF::DIFF_3);
    EXPECT_EQ(curGame->setting.bdead, CONST::BATTLE_DEAD::NONE);
    EXPECT_EQ(curGame->setting.life, CONST::LIFE::REAL);
    EXPECT_TRUE(curGame->setting.mapfog);
}

TEST(RandomGame, IsDealtFromTheSlidersAndGoesBackToTheMainMenu) {
    FrontEnd game;
    game.openMainMenu();
    game.play("click newgame; click random; idle");
    dynamic_cast<engine::Slider&>(game.widget("forces/slider")).setValue(5);
    game.play("click ok; wait storysetting");
    // Robbers are groups as well but do not count towards the slider's five.
    EXPECT_EQ(Datacenter::getGroups([](DataGroup& force) { return !force.isRobber(); }).size(), 5u);
    EXPECT_EQ(playerForces().size(), 1u);
    // A random game was not picked from the scenario list, so back leads to the main menu.
    game.play("click back; wait mainmenu");
}

TEST(LoadScreen, AFailedLoadReopensTheDialog) {
    FrontEnd game;
    game.openMainMenu();
    Datacenter::loadStory(kWarlords, false);
    tasks::run([] { Datacenter::saveAsync(2); });
    // Changed in memory after saving: the slot still looks filled, but names a scenario that
    // cannot be loaded.
    Datacenter::rawSaves[2]->storyid = 77;

    game.play("click loadgame; click slot2; idle; expect slot 2 cannot be loaded; click msgbox");
    // The dialog must be open again after the message, and closing it must still lead to the main
    // menu.
    game.play("wait saveload/back; click saveload/back; wait mainmenu");
}

// The game is left with Escape or the back button, which ask first; the menu has no entry for it.
TEST(MainMenu, ShowsItsEntriesAndNoneToQuit) {
    FrontEnd game;
    game.openMainMenu();
    std::vector<std::string> shown;
    for (const auto& entry : game.widget("mainmenu/entries").children())
        if (entry->isShown()) shown.push_back(entry->name());
    EXPECT_THAT(shown,
                ElementsAre("newgame", "loadgame", "customhero", "settings", "resources", "agreement"));
}

TEST(MainMenu, ItsButtonsMakeRoomForTheDialogsItOpensAndComeBackAfter) {
    FrontEnd game;
    game.openMainMenu();
    const char* entries[] = {"newgame", "loadgame", "customhero", "settings", "resources"};
    // True if at least one entry shows, so the EXPECT_FALSE below means that all five are hidden.
    // The full path keeps an entry apart from a dialog's widget of the same name.
    const auto menuShows = [&] {
        return std::ranges::any_of(entries, [&](const char* entry) {
            return game.widget(std::string("mainmenu/entries/") + entry).isShown();
        });
    };
    for (const auto& [button, dialog] :
         {std::pair("settings", "setting"), std::pair("resources", "resmanager")}) {
        game.play(std::string("click ") + button + "; idle");
        EXPECT_TRUE(game.widget(dialog).isShown()) << dialog;
        EXPECT_FALSE(menuShows()) << dialog;
        game.play(std::string("click ") + dialog + "/ok; idle");
        EXPECT_TRUE(menuShows()) << dialog;
    }
}

/// What the main menu's agreement button shows when the server sent an agreement of its own.
void expectTheAgreementButtonShows(const char* title, const char* content) {
    GameDB::writeTextFile(meridox2paramfile,
                          R"({"agreement":{"version":3,"title":"Terms","content":"Be kind"}})");
    FrontEnd game;
    // The store channel holds the title back until its agreement is accepted and ticked, so that
    // has to come before the main menu.
    if (isStoreChannel())
        game.play("wait agreement/ok; click agreement/ok; click notice/ok; pass 5; click agreed");
    game.openMainMenu();
    game.play(std::string("click mainmenu/entries/agreement; idle; expect ") + content);
    EXPECT_EQ(ReleaseVersion::Instance().meridox2param.agreement.title, title);
}

TEST(MainMenu, TheAgreementButtonShowsTheServersAgreement) {
    expectTheAgreementButtonShows("Terms", "Be kind");
}

TEST(MainMenu, TheAgreementButtonShowsTheStoresOwnPolicyOnTheStoreChannel) {
    Platform::setFacts({.system = Platform::System::Android, .channel = APPChannel::QUVO});
    // The server's "Terms" are on disk here too, but must give way to the store's own policy.
    expectTheAgreementButtonShows("Privacy policy", "Your saved games and settings stay");
}

TEST(MainMenu, TheAgreementButtonIsThereWithoutAnAgreementAndThenOpensNothing) {
    FrontEnd game;
    game.openMainMenu();
    ASSERT_TRUE(game.widget("mainmenu/entries/agreement").isShown());
    game.play("click mainmenu/entries/agreement; idle");
    // find may give null, so both a notice that was never made and one that is hidden will pass.
    const engine::Widget* notice = engine::Canvas::current()->find("notice");
    EXPECT_FALSE(notice && notice->isShown());
    EXPECT_TRUE(game.widget("mainmenu/entries/newgame").isShown());
}

TEST(Settings, AreStoredOnlyWhenThePanelCloses) {
    FrontEnd game;
    game.openMainMenu();
    // Reads the whole file anew at each call, so a comparison shows whether anything was written
    // in between.
    const auto stored = [] { return Files::read(Platform::dataDir() / "settings.json"); };
    const auto before = stored();
    game.play("click settings; click tab1; click setting/water");
    EXPECT_TRUE(Preference::GfxWaterEnable());
    EXPECT_EQ(stored(), before);

    game.play("click setting/ok");
    // Reads the settings back from storage; without it the check below would only see the value
    // still held in memory.
    Preference::Retrieve();
    EXPECT_TRUE(Preference::GfxWaterEnable());
}

TEST(Settings, ThatCannotBeStoredAreToldOfOnceAndHoldUntilTheGameEnds) {
    FrontEnd game;
    game.openMainMenu();
    const auto before = Files::read(Platform::dataDir() / "settings.json");
    {
        // Writes fail for as long as this object lives, which covers both closings of the panel.
        const FullDisk disk(0);
        game.play("click settings; click tab1; click setting/water; click setting/ok; idle");
        EXPECT_TRUE(engine::driver::shows(game.widget("msgbox"), "settings could not be saved"));
        // A second setting is changed so that there is something new to store. It fails as well,
        // but the player has already been told.
        game.play(
            "click msgbox; idle; click settings; click tab1; click setting/smoke; click setting/ok; idle");
        EXPECT_FALSE(game.widget("msgbox").isShown());
    }
    EXPECT_EQ(Files::read(Platform::dataDir() / "settings.json"), before);
    // The file kept its old content, yet the change still holds in memory.
    EXPECT_TRUE(Preference::GfxWaterEnable());
}

TEST(Settings, ClosingClearsTheCacheWhenTheMapDetailOrCompressionEndsChanged) {
    FrontEnd game;
    game.openMainMenu();
    const CacheManager::Key key{.uid = 1, .subid = 2};
    // The settings carry over from row to row. In the second the detail goes to option 0 and back
    // to 1, so it ends unchanged and the cache stays; compression, and then option 2, end changed
    // and clear it.
    for (const auto& [changes, cleared] :
         {std::pair{"", false},
          {"click setting/detail; click option0; click setting/detail; click option1; ", false},
          {"click setting/compress; ", true},
          {"click setting/detail; click option2; ", true}}) {
        // Saved anew in each round, or a cache emptied by the round before would pass for one
        // cleared now.
        CacheManager::save(key, {{"n", 1}});
        game.play(std::string("click settings; click tab1; ") + changes + "click setting/ok; idle");
        EXPECT_EQ(!CacheManager::load(key), cleared) << changes;
    }
}

/// What the settings say of the shared heroes; the download answers in real time.
std::string heroesState(const FrontEnd& game) {
    return dynamic_cast<engine::Label&>(game.widget("setting/heroes_row/state")).text();
}

TEST(Settings, PlayerHeroesAreUpdatedOnlyFromAReadableReply) {
    DataPlayerHero shared;
    // Builds a file with one hero and its matching entry in herofixs, and wraps it as the payload
    // of a reply whose rc is 0.
    DataHero& hero = shared.heros.add(1);
    hero.MakeCustomHero(1);
    shared.herofixs[1] = hero.heroinfo;
    const std::string file = GameDB::encode(toJsonText(shared));
    const std::string good = Json(Json::Object{{"rc", 0}, {"payload", file}}).dump();

    // Once a good file is in, no failed update may take it away.
    for (const auto& [reply, shown, kept] : {std::tuple{std::string(), "The update failed.", false},
                                             {R"({"rc":3,"payload":"x"})", "The update failed.", false},
                                             {R"({"rc":0,"payload":"rubbish"})", "The update failed.", false},
                                             {good, "Updated.", true},
                                             {R"({"rc":0,"payload":"rubbish"})", "The update failed.", true},
                                             {R"({"rc":3,"payload":"x"})", "The update failed.", true}}) {
        loopback::HttpServer server;
        server.server.Get("/meridox2/client.php",
                          [&reply](const auto&, auto& answer) { answer.set_content(reply, "text/json"); });
        server.start();
        // An empty reply stands for having no server: the address is left blank, so the handler
        // above is not asked.
        SettingsStore::set("product_server_root", reply.empty() ? "" : server.root());
        FrontEnd game;
        game.openMainMenu();
        game.play("click settings; click tab2; click setting/update");
        // The answer comes over a real connection, so the test waits for the state to change
        // instead of passing game time.
        EXPECT_TRUE(game.settles([&] { return heroesState(game) != "Updating..."; })) << reply;
        EXPECT_EQ(heroesState(game), shown) << reply;
        EXPECT_EQ(Datacenter::playerheros.has_value(), kept) << reply;
        // After one attempt the button stays disabled, whether it failed or not, which is why each
        // row builds a new front end.
        EXPECT_FALSE(game.widget("setting/update").enabled());
    }
}

TEST(Settings, PlayerHeroesThatCannotBeDeletedOrStoredAreToldOf) {
    DataPlayerHero shared;
    shared.heros.add(1).MakeCustomHero(1);
    shared.herofixs[1] = shared.heros.find(1)->heroinfo;
    const std::string good =
        Json(Json::Object{{"rc", 0}, {"payload", GameDB::encode(toJsonText(shared))}}).dump();
    loopback::HttpServer server;
    server.server.Get("/meridox2/client.php",
                      [&good](const auto&, auto& answer) { answer.set_content(good, "text/json"); });
    server.start();
    SettingsStore::set("product_server_root", server.root());
    FrontEnd game;
    game.openMainMenu();
    const TempDir elsewhere;
    // From here on nothing can be written or removed in the data folder, while the server still
    // gives a good reply.
    Platform::setDataDir(unwritableFolder(elsewhere.path()));
    const Log::Capture log;

    game.play("click settings; click tab2; click setting/delete; idle");
    EXPECT_TRUE(engine::driver::shows(game.widget("msgbox"), "could not be deleted"));
    game.play("click msgbox; idle; click setting/update");
    EXPECT_TRUE(game.settles([&] { return heroesState(game) != "Updating..."; }));
    // The download itself was good. Heroes that cannot be stored count as a failed update and must
    // not be kept in memory either.
    EXPECT_EQ(heroesState(game), "The update failed.");
    EXPECT_FALSE(Datacenter::playerheros.has_value());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
