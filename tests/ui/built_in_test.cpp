// The tables and panels on a scenario of the game, in two languages. Set MERIDOX_SNAPSHOTS to look at them.
#include <gmock/gmock.h>

#include "base/log.h"
#include "ports/messages.h"
#include "ports/questions.h"
#include "rules/formulas/totals.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/custom.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/store/rule_lookups.h"
#include "support/screen/map_screen.h"
#include "support/screen/panel_screen.h"
#include "support/world.h"
#include "ui/framework/lists/lists.h"
#include "ui/panels/dialogs/keypad.h"

namespace {

using namespace Datacenter;
using namespace ui_listv3_helper;

// The story and the current force are global, so the state is reset on both sides of each test;
// otherwise one scenario would leak into the next.
struct BuiltIn : testing::Test {
    BuiltIn() { resetGameState(); }
    ~BuiltIn() override { resetGameState(); }

    static void start(int story) {
        startBuiltInStory(story);
        curGroup = getGroup(1);
        DataHelper::updateMetadata(true);
    }
};

// Compares a table with the counts the caller expects. Zero rows is a failure in itself, since an
// empty table would pass the loop without one comparison. The trace names the table by its first
// head and last tab, so both must exist.
void expectShape(const listv3_celllist& table, std::size_t rows, std::size_t columns) {
    SCOPED_TRACE(table.m_title.front().m_text + " " + table.m_tabs.back());
    EXPECT_GT(rows, 0u);
    EXPECT_EQ(table.m_title.size(), columns);
    EXPECT_EQ(table.m_celllist_idx.size(), rows);
    for (const ListRow& row : table.m_celllist) {
        // The width is asserted first because front() on a row without cells is undefined, and a
        // failed assertion leaves the function before reaching it.
        ASSERT_EQ(row.size(), columns);
        ASSERT_NE(row.front().m_text, "?");  // the mark of a row that failed
    }
}

TEST_F(BuiltIn, EveryTableHasARowForEachRecordAndACellForEachHead) {
    start(2);
    // The same records feed the builder and give the expected row count, so just the number of
    // columns is written out by hand.
    const auto check = [](auto build, const auto& records, std::size_t columns) {
        expectShape(build(records), records.size(), columns);
    };
    // Capturing starts before the first table is built, so the check for no warnings at the end
    // speaks for all the tables here.
    const Log::Capture log;
    const DataCity& source = *curGroup->citys.front();
    check(FromHerolist, getHerosEx(), 44);
    check(FromCustomHerolist, curGroup->heros, 20);
    // These builders share one signature, a source city and a list of heroes, which lets a single
    // loop run them all over the current force's heroes.
    const std::pair<decltype(&ForWuHeros), std::size_t> pickers[] = {
        {ForZhiHeros, 45},      {ForMeiHeros, 45},           {ForXunchaHeros, 45},
        {ForKaifaHeros, 45},    {ForShangrenHeros, 45},      {ForXunlianHeros, 45},
        {ForChuzhengHeros, 56}, {ForYunshuHeros, 56},        {ForZhaohuanHeros, 53},
        {ForMoveHeros, 51},     {ForZhengbingHeros, 46},     {ForShengchanbingzhuanggHeros, 46},
        {ForSousuoHeros, 47},   {ForYanjiujiqiaoHeros, 46},  {ForDengyongDestHeros, 56},
        {ForBaojiangHeros, 50}, {ForDengyongSourceHeros, 46}};
    for (const auto& [build, columns] : pickers)
        expectShape(build(source, curGroup->heros), curGroup->heros.size(), columns);

    check(FromGrouplist, getGroups(), 75);
    check(FromSubgrouplist, std::vector{curGroup->getSubGroup(1)}, 8);
    check(FromJueweiList, getJueweiList(), 4);
    // The builder wants the force ahead of the records. bind_front fills that argument in, leaving
    // a call that takes records alone as check needs, and cref keeps the force from being copied.
    check(std::bind_front(FromGroupGuanzhi, std::cref(*curGroup)), getGuanzhiList(*curGroup), 6);
    check(FromSbFangzhen, std::vector{CONST::SB_FANGZHEN::SHILIGONGLUE}, 2);
    check(FromCitylist, getCitys(), 45);
    check(FromSimpleCitylist, getCitys(), 11);
    check(FromBuildinglist, getBuildings(), 32);
    check(FromHarbourlist, getHarbours(), 32);
    check(FromStationlist, getStations(), 32);
    check(std::bind_front(ForHeroMoveDestBuilding, std::cref(source)), getBuildings(), 38);
    check(FromDifang, getDifangInfos(), 1);
    check(FromZhou, getZhouInfos(), 4);
    check(FromItems, getItems(), 5);
    check(FromSkillList, getSkillids(), 2);
    check(FromEventList, getEventInfos(), 2);
    expectShape(FromXingge(), 4, 1);
    expectShape(FromYili(), 5, 1);
    expectShape(FromZhanlue(), 4, 2);

    // No scenario begins with these.
    DataTask task = DataTask::createTask(1, 1, CONST::TASKTYPE::MOVE, source.id, 2, 1);
    // Default records are enough, as the check is on shape alone. The tables are given pointers to
    // these locals, which live to the end of the test.
    DataAllyGroup alliance;
    DataCustomGroup custom;
    DataArmy army;
    check(FromTask, std::vector{&task}, 7);
    check(FromAllyGroup, std::vector{&alliance}, 6);
    check(FromCustomGrouplist, std::vector{&custom}, 6);
    check(FromArmys, std::vector{&army}, 30);
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

struct Language {
    const char* code;
    const char* caoCao;
    const char* courtesyName;
    const char* line;
};

struct BuiltInPanels : BuiltIn, testing::WithParamInterface<Language> {};

TEST_P(BuiltInPanels, NameOfficersInThePlayersLanguage) {
    const auto& [code, caoCao, courtesyName, line] = GetParam();
    PanelScreen screen(code);
    start(5);
    // The name carries the language code, so the pictures of the two runs stay apart.
    const auto snapshot = [&, code = code](const char* name) {
        screen.snapshot(std::string(name) + "_" + code);
    };
    const DataHero& ruler = *curGroup->master;
    // The stored name is the Chinese one in both runs; what the panels show is what follows the
    // language.
    EXPECT_EQ(ruler.storedName(), "曹操");

    screen.ask([] {
        return ports::questions().pickFromList(
            {.title = curGroup->Name(), .rows = curGroup->heros, .max_select = 3});
    });
    snapshot("list");
    screen.click("list/tab2");
    snapshot("list_skills");
    screen.click("list/tab1");
    screen.click("list/head2");
    // The row is found by the name shown, since its place depends on the click on the head just
    // before. The detail panel must then open on the same man.
    screen.clickText(caoCao);
    snapshot("list_sorted");
    screen.click("list/detail");
    EXPECT_EQ(screen.text("herodetail/title"), caoCao);
    EXPECT_EQ(screen.text("herodetail/character/extname"), courtesyName);
    snapshot("detail");
    screen.click("herodetail/tab1");
    snapshot("detail_service");
    resRef::Inst().closeDynUI();

    screen.ask([] { return panel<ui_calc>().open(6500, 0, 10000, tr("COMMON.SOLDIER")); });
    snapshot("keypad");
    screen.click("calc/back");

    screen.ask([&, line = line] { ports::messages().talk(ruler, line); });
    screen.app.stepFor(8);
    EXPECT_EQ(screen.text("talk/name"), caoCao);
    snapshot("talk");
}

// The language code becomes the end of each test's name, so it must be unique and keep to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , BuiltInPanels,
    testing::Values(
        Language{"zh", "曹操", "孟德",
                 "今治水军八十万众，方与<color=#00ffff>孙权</color>会猎于吴。诸将各整部伍，不得有误。"},
        Language{"en", "Cao Cao", "Mengde",
                 "I have eight hundred thousand men afloat, and mean to go hunting with "
                 "<color=#00ffff>Sun Quan</color> in Wu. See to your ranks, all of you."}),
    [](const auto& info) { return std::string(info.param.code); });

}  // namespace
