/*
 * Plays the editors for custom officers and forces through scripted clicks, and checks the
 * widgets, the records in Datacenter and the saved file. A script's steps are separated by
 * semicolons, with an idle after those that open or close a panel. What the hero editor holds is a
 * copy: confirming stores it, cancelling drops it, but ties cut in other stored heroes stay cut.
 * CustomForces builds on the same fixture, with six heroes and a scenario already chosen.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "base/platform.h"
#include "base/scoped.h"
#include "engine/widgets/driver.h"
#include "engine/widgets/input_field.h"
#include "frontend/editors/custom_forces.h"
#include "frontend/editors/face_selector.h"
#include "frontend/editors/hero_editor.h"
#include "frontend/front_end.h"
#include "ports/plug.h"
#include "ports/sound.h"
#include "setup/custom_forces.h"
#include "setup/custom_heroes.h"
#include "state/records/building.h"
#include "state/records/hero_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/storage/data_folder.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/text/descriptions.h"
#include "state/text/labels.h"
#include "state/text/word_filter.h"
#include "support/failing_disk.h"
#include "support/temp_dir.h"
#include "ui/framework/lists/lists.h"
#include "ui/panels/registry.h"

using testing::ElementsAre;

namespace {

// The first id the store gives to a new custom hero; later ones count up from it.
constexpr int kFather = 4500;
constexpr int kSon = 4501;

// Puts a hero into the store without going through the editor. The father is set as an id only,
// with no link to his record. The hero is moved into the store, so the reference returned is
// looked up there, and changes made through it reach the stored hero.
DataHero& addCustomHero(int id, bool male, int age, int father = 0) {
    DataHero hero;
    hero.MakeCustomHero(id);
    hero.heroinfo->male = male;
    hero.heroinfo->ayear = age;
    hero.heroinfo->faid = father;
    Datacenter::addCustonHero(std::move(hero));
    return *Datacenter::getCustomHero(id);
}

const HeroInfo& infoOf(int id) { return *Datacenter::getCustomHero(id)->heroinfo; }

// The five values that share one budget in the editor.
int attributeSum(const HeroInfo& info) { return info.tong + info.wu + info.zhi + info.zheng + info.mei; }

// Tests that need heroes in the list open the main menu, add them and only then enter the screen,
// so that the list is built with them; open is for those that start without any.
class CustomHeroes : public testing::Test {
protected:
    void open() {
        game.openMainMenu();
        game.play("click customhero; idle");
    }
    bool enabled(std::string_view path) { return game.widget(path).enabled(); }
    static std::string label(std::string_view path) {
        return engine::Canvas::current()->get<engine::Label>(path).text();
    }
    ui_heroeditor& editor() { return panel<ui_heroeditor>(); }

    FrontEnd game;
};

TEST_F(CustomHeroes, ANewHeroIsDrawnWithinTheBudgetAndCanOnlyBeConfirmed) {
    open();
    EXPECT_FALSE(enabled("customhero/edit"));
    game.play("click new; idle");
    // A reference into the editor's copy, so it shows later changes without being fetched again.
    const HeroInfo& info = *editor().hero().heroinfo;
    EXPECT_GE(attributeSum(info), 280);
    EXPECT_LE(attributeSum(info), 420);
    for (int value : {info.tong, info.wu, info.zhi, info.zheng, info.mei}) {
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 100);
    }
    // Points left, then the budget: the draw has already spent all of it.
    EXPECT_EQ(label("heroeditor/sum"), strFormat("0/{0}", attributeSum(info)));
    EXPECT_TRUE(info.faceid.starts_with("def:"));
    // A new hero cannot be cancelled, only confirmed.
    EXPECT_FALSE(enabled("heroeditor/back"));

    // Typing after a click replaces the whole text of the field, so the two names drawn before
    // leave nothing behind.
    game.play("click heroeditor/fname; type 赵; click heroeditor/lname; type 云; click heroeditor/ok; idle");
    ASSERT_EQ(Datacenter::getCustomHeros().size(), 1u);
    EXPECT_EQ(nameIn(infoOf(kFather).names), "赵云");
    // Confirming writes the file at once.
    EXPECT_TRUE(GameDB::readTextFile("customheros.dat"));
    EXPECT_FALSE(enabled("customhero/edit"));  // nothing is picked after a change
    game.play("click heroes/tab3");            // the list's other tabs can be seen
    EXPECT_FALSE(enabled("customhero/edit"));
}

TEST_F(CustomHeroes, ANameWhosePartsMakeAForbiddenWordIsStarredWhole) {
    open();
    Datacenter::setInvalidWords({"赵云"});
    game.play("click new; idle");
    const HeroInfo& info = *editor().hero().heroinfo;
    // A name is taken over when its field loses the focus, hence the click on the other field at
    // the end.
    game.play("click heroeditor/fname; type 赵; click heroeditor/lname; type 子; click heroeditor/fname");
    EXPECT_EQ(nameIn(info.names), "赵子");
    game.play("click heroeditor/lname; type 云; click heroeditor/fname");  // neither part is forbidden alone
    // Only the joined name is forbidden, and nothing tells which part to blame, so both are
    // starred.
    EXPECT_EQ(nameIn(info.fnames), "*");
    EXPECT_EQ(nameIn(info.lnames), "*");
    EXPECT_EQ(nameIn(info.names), "**");
    // The word list outlives the test.
    Datacenter::setInvalidWords({});
}

TEST_F(CustomHeroes, TheTiesOfOthersThatAnEditBreaksAreCutAtOnceEvenWhenItIsCancelled) {
    game.openMainMenu();
    addCustomHero(kFather, true, 40);
    addCustomHero(kSon, true, 18, kFather);
    game.play("click customhero; idle");

    // Confirming without a change must not touch the tie.
    game.play("click heroes/row0; click edit; idle; click heroeditor/ok; idle");
    EXPECT_EQ(infoOf(kSon).faid, kFather);

    // As a woman he can be nobody's father: the stored son loses the tie at once.
    game.play("click heroes/row0; click edit; idle; click heroeditor/male");
    EXPECT_EQ(infoOf(kSon).faid, 0);
    game.play("click heroeditor/back; idle");
    // Cancelling drops the edited copy, but the son was changed in the store itself and stays so.
    EXPECT_EQ(infoOf(kSon).faid, 0);
    EXPECT_TRUE(infoOf(kFather).male);  // the cancelled edit itself is not kept
}

// A father may be no younger than his child: whichever of the two is made so by his age loses the tie.
TEST_F(CustomHeroes, AnAgeThatMakesAFatherNoOlderThanHisChildCutsTheTie) {
    game.openMainMenu();
    addCustomHero(kFather, true, 40);
    addCustomHero(kSon, true, 18, kFather);
    game.play("click customhero; idle");

    // The son is edited first. At 39 he is still younger than his father of 40; the click on
    // another field commits the age.
    game.play("click heroes/row1; click edit; idle; click heroeditor/age; type 39; click heroeditor/like");
    EXPECT_EQ(editor().hero().heroinfo->faid, kFather);
    // Equal ages are enough to cut the tie.
    game.play("click heroeditor/age; type 40; click heroeditor/like");
    EXPECT_EQ(editor().hero().heroinfo->faid, 0);
    game.play("click heroeditor/back; idle");
    EXPECT_EQ(infoOf(kSon).faid, kFather);  // that was the cancelled copy

    // Now the father is edited: 19 against the son's 18 holds, 18 does not, and the tie is cut in
    // the stored son.
    game.play("click heroes/row0; click edit; idle; click heroeditor/age; type 19; click heroeditor/like");
    EXPECT_EQ(infoOf(kSon).faid, kFather);
    game.play("click heroeditor/age; type 18; click heroeditor/like");
    EXPECT_EQ(infoOf(kSon).faid, 0);
    game.play("click heroeditor/back; idle");
    EXPECT_EQ(infoOf(kSon).faid, 0);
}

/// Hears the effects that the scenes ask for, and nothing else.
class HeardEffects : public ports::SoundPort {
public:
    void PlayEF(EFFECT sound) override { effects.push_back(sound); }
    void PlaySC(STRATEGY_COMMON) override {}
    void PlayBEF(BATTLE_EFFECT) override {}
    void PlayPKEF(PK_EFFECT) override {}
    void PlayBG(BGM) override {}
    void PlayVoiceRespones(bool) override {}
    void PlayVoiceOrder(bool) override {}

    std::vector<EFFECT> effects;
};

TEST_F(CustomHeroes, TheWayInSoundsAndTheWayBackIsSilent) {
    game.openMainMenu();
    HeardEffects heard;
    // Plugged in after the main menu has opened, so that only the way in and back is heard.
    const ports::Plug<ports::SoundPort> plug(heard);
    game.play("click customhero; idle; click customhero/back; wait newgame");
    // Exactly one effect: the click that goes in makes it, the one that goes back does not.
    EXPECT_THAT(heard.effects, ElementsAre(EFFECT::BTN));
}

TEST_F(CustomHeroes, TheListSortsByAColumnAndThePickStaysWithItsHero) {
    game.openMainMenu();
    addCustomHero(kFather, true, 40).heroinfo->tong = 30;
    addCustomHero(kSon, true, 18).heroinfo->tong = 90;
    // The column under head1 holds the attribute set above, and the first tap sorts it falling, so
    // 90 comes before 30.
    game.play("click customhero; idle; click heroes/head1; click heroes/row0; click edit; idle");
    EXPECT_EQ(editor().hero().id, kSon);  // the better leader heads a falling order

    game.play("click heroeditor/back; idle; click heroes/head1; click heroes/row0; click edit; idle");
    EXPECT_EQ(editor().hero().id, kFather);  // and then a rising one

    // No row is clicked this time: edit opens whoever was picked before the order changed.
    game.play("click heroeditor/back; idle; click heroes/head1; click edit; idle");
    EXPECT_EQ(editor().hero().id, kFather);  // back in the store's order, still picked
}

TEST_F(CustomHeroes, AFatherIsAnOlderManOrNobody) {
    game.openMainMenu();
    addCustomHero(kFather, true, 40);
    addCustomHero(kSon, false, 40);        // a woman
    addCustomHero(kFather + 2, true, 10);  // too young
    game.play("click customhero; idle; click new; idle; click heroeditor/father; idle");
    // Row 0 stands for nobody and row 1 for the only man old enough; a second candidate would show
    // as row 2.
    EXPECT_TRUE(game.widget("list/row1").isShown());
    EXPECT_FALSE(game.widget("list/row2").isShown());
    game.play("click list/row1; click list/ok; idle");
    EXPECT_EQ(editor().hero().heroinfo->faid, kFather);
    // The id and the link to the record are set together, and below they are cleared together.
    EXPECT_EQ(editor().hero().fa, Datacenter::getCustomHero(kFather));

    game.play("click heroeditor/father; idle; click list/row0; click list/ok; idle");
    EXPECT_EQ(editor().hero().heroinfo->faid, 0);
    EXPECT_EQ(editor().hero().fa, nullptr);
}

TEST_F(CustomHeroes, TheListNamesTheKinThatTheStoreHolds) {
    game.openMainMenu();
    addCustomHero(kFather, true, 40);
    addCustomHero(kSon, true, 18, kFather);  // as read from the file: an id, and no link yet
    // Builds the table anew at each call and finds the column by its heading, so it does not
    // depend on the column's place. Row 1 is the son, who was added second.
    const auto fatherOfSon = [] {
        const listv3_celllist table = ui_listv3_helper::FromCustomHerolist(Datacenter::getCustomHeros());
        const auto head = std::ranges::find(table.m_title, "Father", &listv3_atom::m_text);
        return table.m_celllist.at(1).at(head - table.m_title.begin()).m_text;
    };
    EXPECT_EQ(fatherOfSon(), Datacenter::getCustomHero(kFather)->Name());

    // Here the change of sex is confirmed; the son's tie goes, and with it the name in his row.
    game.play(
        "click customhero; idle; click heroes/row0; click edit; idle; click heroeditor/male; "
        "click heroeditor/ok; idle");
    EXPECT_EQ(fatherOfSon(), "");
}

// The editors' tables are not sorted: a tap on a heading changes nothing.
TEST_F(CustomHeroes, AFullStoreTakesNoNewHeroAndDeletingCutsTies) {
    game.openMainMenu();
    addCustomHero(kFather, true, 40);
    // Eight heroes in all, ids 4500 to 4507, which is as many as the store takes.
    for (int id = kSon; id < kFather + 8; ++id) addCustomHero(id, true, 18, kFather);
    game.play("click customhero; idle");
    EXPECT_FALSE(enabled("customhero/new"));

    game.play("click heroes/row0; click delete; idle; click confirm/ok; idle");
    EXPECT_TRUE(enabled("customhero/new"));
    // The children of a deleted father must not keep an id that leads nowhere.
    EXPECT_EQ(infoOf(kSon).faid, 0);
}

TEST_F(CustomHeroes, AChangeThatCannotBeWrittenIsToldOfAndKeepsTheFile) {
    open();
    game.play("click new; idle; click heroeditor/ok; idle");
    // The file as it stands with one hero, against which both failures are measured.
    const std::optional<std::string> saved = GameDB::readTextFile("customheros.dat");
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the folder is set elsewhere below
    const std::filesystem::path dataDir = Platform::dataDir();
    const TempDir elsewhere;
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"a full disk",
         [&] {
             // The disk counts as full only until the end of this block.
             const FullDisk disk;
             game.play("click new; idle; click heroeditor/ok; idle");
         }},
        {"an unwritable folder",
         [&] {
             Platform::setDataDir(unwritableFolder(elsewhere.path()));
             game.play("click heroes/row0; click delete; idle; click confirm/ok; idle");
             // The real folder has to be back before the check below reads the file from it.
             Platform::setDataDir(dataDir);
         }},
    };
    for (const auto& [what, changeOnFailingDisk] : failures) {
        const Log::Capture log;
        changeOnFailingDisk();
        EXPECT_TRUE(engine::driver::shows(game.widget("msgbox"), "officers could not be saved")) << what;
        // The failure is told to the player and is not logged as an error.
        EXPECT_THAT(log.errors, testing::IsEmpty()) << what;
        EXPECT_EQ(GameDB::readTextFile("customheros.dat"), saved) << what;
        // The message is closed so that the next case finds the screen free and must raise its
        // own.
        game.play("click msgbox; idle");
    }
    EXPECT_EQ(Datacenter::getCustomHeros().size(), 1u);  // one more, and one fewer, until the game ends
}

TEST_F(CustomHeroes, TheAttributeButtonsKeepToTheBudget) {
    open();
    game.play("click new; idle");
    const HeroInfo& info = *editor().hero().heroinfo;
    // The whole budget is spent, so no value can rise until another falls.
    EXPECT_FALSE(enabled("heroeditor/tong/plus"));
    // Copied, because info changes with the click that follows.
    const int command = info.tong;
    game.play("click heroeditor/tong/minus");
    EXPECT_EQ(info.tong, command - 1);
    EXPECT_EQ(editor().remaining(), 1);
    // With one point free, another attribute can rise unless it already stands at 100.
    EXPECT_EQ(enabled("heroeditor/wu/plus"), info.wu < 100);
    game.play("click heroeditor/wu/plus");
    EXPECT_FALSE(enabled("heroeditor/tong/plus"));
    EXPECT_EQ(attributeSum(info), editor().budget());
}

TEST_F(CustomHeroes, AffinityIsBoundedAndAmbitionGoesRound) {
    open();
    game.play("click new; idle");
    const HeroInfo& info = *editor().hero().heroinfo;
    // Out-of-range values are pulled to the nearer end of 1 to 150 instead of being refused.
    for (const auto& [typed, kept] : {std::pair{"200", 150}, {"0", 1}, {"-5", 1}, {"77", 77}}) {
        game.play(std::string("click heroeditor/like; type ") + typed + "; click heroeditor/age");
        EXPECT_EQ(info.like, kept) << typed;
    }
    // Six presses are more than a full round of five, so the step from 5 back to 1 is passed from
    // any start.
    for (int press = 0; press < 6; ++press) {
        const int before = info.yexin;
        game.play("click heroeditor/yexin");
        EXPECT_EQ(info.yexin, before % 5 + 1);
    }
}

// The age is whatever whole number is typed; what is no number leaves it as it was.
TEST_F(CustomHeroes, TheAgeTakesAnyWholeNumber) {
    open();
    game.play("click new; idle");
    const HeroInfo& info = *editor().hero().heroinfo;
    // The order of the cases matters: 4x is no number, so the -3 typed just before it remains.
    for (const auto& [typed, kept] : {std::pair{"1200", 1200}, {"-3", -3}, {"4x", -3}, {"35", 35}}) {
        game.play(std::string("click heroeditor/age; type ") + typed + "; click heroeditor/like");
        EXPECT_EQ(info.ayear, kept) << typed;
    }
}

TEST_F(CustomHeroes, TheFacePickerTurnsPagesOfEighteenAndPicksAtOnce) {
    open();
    game.play("click new; idle; click heroeditor/face; idle");
    ui_face_selector& faces = panel<ui_face_selector>();
    const int count = static_cast<int>(faces.faceIds().size());
    // Rounds up: 40 faces would give 57 / 18 = 3 pages.
    const int pages = (count + 17) / 18;
    ASSERT_GT(pages, 1);
    // The reference is used again further on, so the panel object has to outlast its closing.
    faces.Close();
    game.play("idle");

    // Open it on a face that the pack does not have: the first page.
    editor().hero().heroinfo->faceid = "def:999999";
    game.play("click heroeditor/face; idle");
    // Pages are counted from 0 in code, but from 1 in the label.
    EXPECT_EQ(faces.page(), 0);
    EXPECT_FALSE(enabled("face_selector/prev"));
    for (int page = 1; page < pages; ++page) game.play("click face_selector/next");
    EXPECT_FALSE(enabled("face_selector/next"));
    EXPECT_EQ(label("face_selector/page"), strFormat("{0}/{0}", pages));
    // With 40 faces on 3 pages the last one holds 40 - 36 = 4.
    const int onLastPage = count - 18 * (pages - 1);
    EXPECT_TRUE(game.widget("face_selector/face" + std::to_string(onLastPage - 1)).isShown());
    // A full last page has no empty slot to look at.
    if (onLastPage < 18) {
        EXPECT_FALSE(game.widget("face_selector/face" + std::to_string(onLastPage)).isShown());
    }

    // No confirmation follows: the click itself sets the face and leaves the picker.
    game.play("click face_selector/face0; idle");
    EXPECT_EQ(editor().hero().heroinfo->faceid, strFormat("def:{0}", faces.faceIds()[18 * (pages - 1)]));
    // Leaving by the back button keeps the face picked before.
    game.play("click heroeditor/face; idle; click face_selector/back; idle");
    EXPECT_EQ(editor().hero().heroinfo->faceid, strFormat("def:{0}", faces.faceIds()[18 * (pages - 1)]));
}

TEST_F(CustomHeroes, TheEditorsWordsAreInThePlayersLanguage) {
    open();
    DataHero hero;
    hero.MakeCustomHero(kFather);
    hero.heroinfo->male = false;
    using namespace ui_helper;
    // A function rather than a list, so that the words are looked up again after the language has
    // changed.
    const auto words = [&] {
        return std::vector<std::string>{weaponType2str(CONST::WEAPONTYPE{1}), zhanlue2str(CONST::ZHANLUE{1}),
                                        heroYili2str(CONST::HEROYILI{5}), heroSex2str(hero)};
    };
    EXPECT_THAT(words(), ElementsAre("Halberd", "Unite the realm", "Never betrays", "F"));

    Translate::setLanguage(LANG::ZHS);
    EXPECT_THAT(words(), ElementsAre("戟", "中华统一", "不会背叛", "女"));
    // The language is shared by the whole program and has to be put back for later tests.
    Translate::setLanguage(LANG::EN);
}

TEST_F(CustomHeroes, ANewHerosNameFieldsAreInThePlayersLanguageAndMakeTheWholeName) {
    open();
    // Set up before the change, so that English returns however the test ends.
    const Finally backToEnglish([] { Translate::setLanguage(LANG::EN); });
    // The default names are made when the hero is, so the language has to be set before the click
    // on new.
    Translate::setLanguage(LANG::KOR);
    game.play("click new; idle");
    const auto field = [](std::string_view path) {
        return engine::Canvas::current()->get<engine::InputField>(path).text();
    };
    // The two fields hold the family and the given name, and joined without a space they are the
    // whole name.
    EXPECT_EQ(field("heroeditor/fname") + "/" + field("heroeditor/lname"), "신/무장");
    EXPECT_EQ(editor().hero().Name(), "신무장");
    game.play("click heroeditor/fname; type 조; click heroeditor/lname");
    EXPECT_EQ(editor().hero().Name(), "조무장") << "the given name as its field showed it";
    EXPECT_EQ(field("heroeditor/lname"), "무장");
}

// Starts with six men in the store and a scenario selected, because the forces take their heroes
// from the one and their cities from the other. The heroes are added before the new game screen is
// opened.
class CustomForces : public CustomHeroes {
protected:
    void SetUp() override {
        game.openMainMenu();
        for (int id = kFather; id < kFather + 6; ++id) addCustomHero(id, true, 30);
        game.play("click newgame; click history; click story3; click ok; idle");
    }

    // Only builds a force. It counts as holding its heroes and its city once the test adds it to
    // the Datacenter. A master or city of 0 means that none is chosen yet.
    static DataCustomGroup force(int master, std::vector<int> heroes, int city = 0) {
        DataCustomGroup group = Datacenter::newCustomGroup();
        group.masterid = master;
        group.heroidlist = std::move(heroes);
        group.cityid = city;
        return group;
    }
};

TEST_F(CustomForces, ARulerCountsOnce) {
    // The ruler may or may not be in the list of heroes as well; either way he counts once, and a
    // force with an empty list still has him.
    EXPECT_EQ(force(kFather, {kFather, kSon}).GetHeroNum(), 2);
    EXPECT_EQ(force(kFather, {kSon}).GetHeroNum(), 2);
    EXPECT_EQ(force(kFather, {}).GetHeroNum(), 1);
}

TEST_F(CustomForces, TheScenariosCapKeepsThePlayerFromLeaving) {
    Datacenter::addCustomGroup(force(kFather, {kFather, kFather + 1, kFather + 2}));
    // This ruler is not in his own list, the one above is: three and three make the six of the
    // notice.
    Datacenter::addCustomGroup(force(kFather + 3, {kFather + 4, kFather + 5}));
    // -1 and 0 set no limit, 6 is just met, and 5 is one too few.
    for (const auto& [cap, allowed] : {std::pair{-1, true}, {0, true}, {6, true}, {5, false}}) {
        Datacenter::curGame->story->cfg.cuheronum = cap;
        game.play("click customgroups; idle");
        EXPECT_EQ(enabled("customgroups/back"), allowed) << cap;
        EXPECT_EQ(game.widget("customgroups/notice").isShown(), !allowed) << cap;
        if (!allowed) {
            EXPECT_EQ(label("customgroups/notice"),
                      "This scenario admits at most 5 of your officers; your forces have 6.");
        }
        // Closed from code, since the back button is disabled in the last case.
        panel<ui_customgroup_list>().Close();
        game.play("idle");
    }
}

TEST_F(CustomForces, HeroesAndCitiesTakenByAnotherForceAreNotOffered) {
    // Picked from the cities on offer while no force is stored, so it is certain to be free.
    const int freeCity = ui_customgroup_editor::GetUnusedCity(force(0, {})).front()->id;
    const DataCustomGroup first = force(kFather, {kSon}, freeCity);
    Datacenter::addCustomGroup(first);
    const DataCustomGroup other = force(0, {});

    const auto ids = [](const HeroList& heroes) {
        std::vector<int> found;
        for (const DataHero* hero : heroes) found.push_back(hero->id);
        return found;
    };
    // The stored force holds its ruler as well as its listed member, so both are missing here.
    EXPECT_THAT(ids(ui_customgroup_editor::GetUnusedCustomHeros(other)),
                ElementsAre(kFather + 2, kFather + 3, kFather + 4, kFather + 5));
    // A force is still offered its own heroes, or editing it would lose them; the same holds for
    // its city below.
    EXPECT_EQ(ids(ui_customgroup_editor::GetUnusedCustomHeros(first)).size(), 6u);
    const auto cityIds = [](const std::vector<DataCity*>& cities) {
        std::vector<int> found;
        found.reserve(cities.size());
        for (const DataCity* city : cities) found.push_back(city->id);
        return found;
    };
    EXPECT_EQ(std::ranges::count(cityIds(ui_customgroup_editor::GetUnusedCity(other)), freeCity), 0);
    EXPECT_EQ(std::ranges::count(cityIds(ui_customgroup_editor::GetUnusedCity(first)), freeCity), 1);
}

TEST_F(CustomForces, TheListNamesTheSeatCity) {
    DataCity& seat = *ui_customgroup_editor::GetUnusedCity(force(0, {})).front();
    DataCustomGroup group = force(kFather, {kSon}, seat.id);
    // The facility that shares the city's id may lie in another city: the seat is the city itself.
    Datacenter::getSheshi(seat.id)->building = Datacenter::getCity(1);
    const listv3_celllist table = ui_listv3_helper::FromCustomGrouplist({&group});
    EXPECT_EQ(table.m_title.at(4).m_text, "Seat");
    EXPECT_EQ(table.m_celllist.at(0).at(4).m_text, seat.Name());
    // The two cities must differ in name, or the check above could not tell which one was shown.
    EXPECT_NE(seat.Name(), Datacenter::getCity(1)->Name());
}

TEST_F(CustomForces, CancellingAnEditLeavesTheStoredForce) {
    const DataCustomGroup stored = force(kFather, {kSon});
    Datacenter::addCustomGroup(stored);
    // The colour is changed in the editor and then given up with the back button.
    game.play(
        "click customgroups; idle; click groups/row0; click customgroups/edit; idle; "
        "click customgroup/color; click customgroup/back; idle");
    // Had the editor worked on the stored force itself, the new colour would show here.
    EXPECT_EQ(Datacenter::getCustomGroups().front().color_uint, stored.color_uint);
}

}  // namespace
