// What the tables and the panels of records say.
#include <functional>

#include <gmock/gmock.h>

#include "base/log.h"
#include "base/translate.h"
#include "engine/widgets/picture.h"
#include "ports/questions.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/rule_lookups.h"
#include "support/screen/panel_screen.h"
#include "support/world.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/widgets/map_labels.h"

namespace {

using namespace ui_listv3_helper;
using testing::ElementsAre;

/// The texts under the last head of that title.
std::vector<std::string> column(const listv3_celllist& table, std::string_view title) {
    // The search runs from the back, so of several heads with one title the last counts. The
    // distance to rend, less one, turns the reverse iterator into a plain column index: for the
    // last of ten heads it is 10 - 1 = 9. A title that is not in the table gives -1, which is no
    // column.
    const auto head =
        std::ranges::find(table.m_title.rbegin(), table.m_title.rend(), title, &listv3_atom::m_text);
    std::vector<std::string> texts;
    texts.reserve(table.m_celllist.size());
    for (const ListRow& row : table.m_celllist)
        texts.push_back(row.at(table.m_title.rend() - head - 1).m_text);
    return texts;
}

// The common ground of these tests: hero 1 rules force 1 and hero 3 force 2, hero 5 is with army
// 1, and city 3 has no governor. Everything is added before the world is started.
struct Tables : testing::Test {
    Tables() {
        world.addTwoRealms();
        world.addHero(5, 1);
        world.addArmy(1, {12, 8}, {5});
        world.addCity(3, {15, 14});
        world.start();
    }

    World world;
};

TEST_F(Tables, ARulerHasNoLoyaltyAndAProvincialHasNoThirdItemSlot) {
    // Above the hundred that the column shows at most, so the 150 has to appear as "100".
    world.hero(2).zhong = 150;
    const listv3_celllist table = FromHerolist(world.heroes({1, 2, 5}));
    EXPECT_THAT(column(table, "LIST.NAME"), ElementsAre("Hero1", "Hero2", "Hero5"));
    EXPECT_THAT(column(table, "LIST.LOYALTY"), ElementsAre("", "100", testing::_));
    // A hero in the field is listed under the name of his army, not under a city.
    EXPECT_THAT(column(table, "LIST.WHERE"), ElementsAre("City1", "City1", world.army(1).armyName));
    EXPECT_THAT(column(table, "LIST.ITEM_2"), ElementsAre("X", "X", "X"));
    // In the custom list a null hero is a row of its own that reads "none". It is not dropped as a
    // broken hero is.
    EXPECT_THAT(column(FromCustomHerolist({nullptr, &world.hero(2)}), "LIST.NAME"),
                ElementsAre("LIST.NONE", "Hero2"));
    // The result holds positions in the first list, in the order of the second: hero 5 is at 2,
    // hero 3 is not in the list and is skipped, hero 1 is at 0.
    EXPECT_THAT(makeDefaultSelected(world.heroes({1, 2, 5}), world.heroes({5, 3, 1})), ElementsAre(2, 0));
}

TEST_F(Tables, AHeroWhoseRowFailsIsLeftOutOfEveryHeroListWithThreeWarnings) {
    DataHero broken;
    broken.id = 77;
    const HeroList heroes{&world.hero(1), &broken, &world.hero(2)};
    // Both builders are put through the same checks, since each must cope with a broken hero. The
    // second one needs a city and is wrapped to fit the common signature.
    const std::function<listv3_celllist(const HeroList&)> builders[] = {
        FromHerolist, [&](const HeroList& list) { return ForKaifaHeros(world.city(1), list); }};
    for (const auto& build : builders) {
        // A new capture for each builder, so that the warnings of one are not counted with the
        // other's.
        const Log::Capture log;
        const listv3_celllist table = build(heroes);
        EXPECT_THAT(column(table, "LIST.NAME"), ElementsAre("Hero1", "Hero2"));
        // OrgData has to stay in step with the rows: the hero left out may not leave an entry
        // behind, or later rows would point to the wrong hero.
        EXPECT_THAT(table.OrgData, ElementsAre(1, 2));
        // The warnings name the hero, the reason and the column. Only the first column appears,
        // because the row is given up at its first failure.
        EXPECT_THAT(log.warnings, ElementsAre("FromHeroList error:77:", "hero 77 has no rule record",
                                              "in the column LIST.NAME"));
    }
}

TEST_F(Tables, APickFromAListThatLeftAHeroOutNamesTheHeroPicked) {
    DataHero broken;
    const Log::Capture log;
    PanelScreen screen;
    const auto picked = screen.ask([&] {
        // Positions given and returned count in the caller's own list, where the broken hero keeps
        // position 1. On screen hero 2 is the second row, but he is preselected as 2.
        return ports::questions().pickFromList({.title = "",
                                                .rows = HeroList{&world.hero(1), &broken, &world.hero(2)},
                                                .max_select = 2,
                                                .default_selected = {2}});
    });
    screen.click("list/row0");
    screen.click("list/ok");
    // The preselected hero comes first, then the one clicked. Had the row numbers been returned as
    // they are, this would be 1 and 0, and the caller would have picked the broken hero.
    EXPECT_THAT(picked.answer().value(), ElementsAre(2, 0));
}

TEST_F(Tables, TheRecruiterListMarksAnOfficerWhoIsFoundTheBestRecruiterOfHimself) {
    world.hero(2).bestDengyongHero = &world.hero(2);
    // Hero 5 is best recruited by someone else, so his own row gets no star. Hero 1 has nobody set
    // and gets none either.
    world.hero(5).bestDengyongHero = &world.hero(2);
    EXPECT_THAT(column(ForDengyongSourceHeros(world.city(1), world.heroes({1, 2, 5})), "LIST.ADVISED"),
                ElementsAre("", "★", ""));
}

TEST_F(Tables, BreakingEvenIsEnoughForAForceButNotForACity) {
    DataCity& city = world.city(1);
    DataGroup& force = world.force(1);
    // What is held and what comes in, 100 + 0, exactly covers the 100 going out. The city needs
    // something left over to earn its star, the force does not.
    city.gold = city.goldoutcome = force.s_gold = force.s_goldout = 100;
    city.goldincome = force.s_goldin = 0;
    city.foodoutcome = 50;
    EXPECT_THAT(column(FromCitylist({&city}), "LIST.GOLD_ENOUGH"), ElementsAre(""));
    // The column is more than the bare field: with foodoutcome at 50 it reads 150.
    EXPECT_THAT(column(FromCitylist({&city}), "LIST.FOOD_OUT"), ElementsAre("150"));
    EXPECT_THAT(column(FromGrouplist({&force}), "LIST.GOLD_ENOUGH"), ElementsAre("★"));
}

TEST_F(Tables, UnderTheDataFogAStrangeForceShowsItsNameButNoFigures) {
    // The fog is judged from the acting force, so force 1 sees its own figures and force 2 is the
    // stranger.
    Datacenter::curGroup = &world.force(1);
    world.force(1).s_gold = 300, world.force(2).s_gold = 500;
    world.force(1).s_soldier = 1000, world.force(2).s_soldier = 2000;
    const auto shown = [&](std::string_view title) {
        return column(FromGrouplist({&world.force(1), &world.force(2)}), title);
    };
    EXPECT_THAT(shown("LIST.GOLD"), ElementsAre("300", "500"));
    // Kept from before the fog, to show below that friendship is not hidden by it.
    const std::vector<std::string> ties = shown("LIST.FRIENDSHIP");

    Datacenter::curGame->setting.datafog = true;
    EXPECT_THAT(shown("LIST.GOLD"), ElementsAre("300", ""));
    EXPECT_THAT(shown("LIST.TROOPS"), ElementsAre("1000", ""));
    EXPECT_THAT(shown("LIST.TECHNIQUE"), ElementsAre(testing::Not(""), ""));
    EXPECT_THAT(shown("LIST.FORCE"), ElementsAre("Hero1", "Hero3"));
    EXPECT_EQ(shown("LIST.FRIENDSHIP"), ties);
}

TEST_F(Tables, TheDefenceBranchAndACustomForcesSeatAreHeadedAsTheListsHeadThem) {
    const PanelScreen screen(LANG::ZHS);
    // An empty list still gets its tabs and heads. Other code may rely on their order, so the
    // places 14 and 4 are fixed here along with the words.
    EXPECT_EQ(FromGrouplist({}).m_tabs.at(14), "防御");
    const listv3_celllist custom = FromCustomGrouplist({});
    const listv3_atom& seat = custom.m_title.at(4);
    EXPECT_EQ(seat.m_text, "都市");
    EXPECT_EQ(seat.m_width, 64);
}

TEST_F(Tables, ACeasefireLastsSoManyMonthsNotUntilAMonthOfTheYear) {
    Datacenter::curGroup = &world.force(1);
    DataRelation& truce = world.relation(1, 2);
    truce.state = CONST::RELATIONSTATE::STOPWAR;
    // Seven turns are seventy days, two months and a third, and the cell says 2.
    truce.stopwar_time = 7;  // turns of ten days
    for (const auto& [language, left] :
         {std::pair{LANG::ZHS, "2个月"}, {LANG::EN, "2 mo."}, {LANG::JPN, "2か月"}, {LANG::KOR, "2개월"}}) {
        // The screen sets the language, and it has to stand before the title is translated and the
        // table built: column() finds a head by its shown text, which differs in each language.
        const PanelScreen screen(language);
        const std::string title = Translate::Str("LIST.CEASEFIRE_LEFT");
        EXPECT_THAT(column(FromGrouplist({&world.force(2)}), title), ElementsAre(left)) << language;
    }
}

TEST_F(Tables, WhatIsMissingIsAnEmptyCell) {
    world.force(2).master = nullptr;
    // No column is read for this one. The missing record just must not cost the force its row.
    world.force(2).juewei = nullptr;
    world.city(3).zhouInfo = nullptr;
    EXPECT_THAT(column(FromGrouplist({&world.force(1), &world.force(2)}), "LIST.FORCE"),
                ElementsAre("Hero1", ""));
    const listv3_celllist cities = FromCitylist({&world.city(3)});
    // The mark for nothing depends on the column: three dashes for a governor, an empty cell for a
    // region and a single dash for ships.
    EXPECT_THAT(column(cities, "LIST.GOVERNOR"), ElementsAre("---"));
    EXPECT_THAT(column(cities, "LIST.REGION"), ElementsAre(""));
    EXPECT_THAT(column(FromArmys({&world.army(1)}), "LIST.SHIPS"), ElementsAre("-"));
}

TEST_F(Tables, AnArmysTacticsAreListedWithASpaceAfterEachCommaAndNoneAtTheEnd) {
    // The empty slot lies between two tactics, where a careless join would leave a comma with no
    // name beside it.
    world.army(1).zhanfaInfo_l = {Datacenter::getZhanfaInfo(CONST::ZHANFAID{1}), nullptr,  // an empty slot
                                  Datacenter::getZhanfaInfo(CONST::ZHANFAID{2})};
    EXPECT_THAT(column(FromArmys({&world.army(1)}), "LIST.TACTICS"), ElementsAre("TUCI, LUOXUANTUCI"));
}

TEST_F(Tables, TravelDaysSortAsNumbers) {
    listv3_celllist table = ForHeroMoveDestBuilding(world.city(1), {&world.city(1), &world.city(3)});
    // Sorting leaves the cells where they are and orders m_celllist_idx, whose entries are indices
    // into them. Here row 1, city 3, comes to the front.
    table.SortBy(37, listv3_celllist::SORT_METHO::SET);
    EXPECT_THAT(table.m_celllist_idx, ElementsAre(1, 0));
}

TEST_F(Tables, HeroDetailsStepThroughTheListAndReturnToIt) {
    PanelScreen screen;
    const auto picked = screen.ask([&] {
        return ports::questions().pickFromList({.title = "", .rows = world.heroes({1, 2}), .max_select = 1});
    });
    // Details open on the marked row. Hero 2 is the last of the two, so there is no next one to
    // step to.
    screen.click("list/row1");
    screen.click("list/detail");
    EXPECT_EQ(screen.text("herodetail/title"), "Hero2");
    EXPECT_FALSE(screen.canvas().get("herodetail/next").enabled());
    screen.click("herodetail/prev");
    EXPECT_EQ(screen.text("herodetail/title"), "Hero1");
    // The details take the place of the list, but the pick is still waiting behind them.
    EXPECT_FALSE(screen.isShown("list") || picked.done());
    screen.click("herodetail/ok");

    // Closed by force from the details, the list must not come back as it does after ok. The pick
    // ends without a choice.
    screen.click("list/detail");
    resRef::Inst().closeDynUI();
    // One step lets the waiting list wake, so that it would be seen here if it opened again.
    screen.app.step();
    EXPECT_FALSE(screen.isShown("list"));
    EXPECT_EQ(picked.answer(), std::nullopt);
}

TEST_F(Tables, AnArmysBadgeSaysWhatItIsToTheActingPlayer) {
    PanelScreen screen;
    DataArmy& army = world.army(1);
    auto& label = resRef::Inst().armyhudroot().add<ui_armyhud>();
    label.initArmy(army);
    army.acted = true;
    army.delegateType = CONST::ARMYDELEGATE::MOVE;
    label.updateArmy(army);
    EXPECT_EQ(label.get("badge").describe(), "badge_4");
    // Seen by the other force the army shows no badge at all, whatever it has done.
    label.setCurGroup(&world.force(2));
    EXPECT_FALSE(screen.isShown("armyhud/badge"));
}

// Chinese and Japanese read its character, Korean the Hangul of it, and English a sign.
TEST_F(Tables, AnArmysBadgeIsWrittenInThePlayersScript) {
    PanelScreen screen;
    DataArmy& army = world.army(1);
    auto& label = resRef::Inst().armyhudroot().add<ui_armyhud>();
    label.initArmy(army);
    const auto& badge = label.get<engine::Picture>("badge");
    for (const auto& [language, written] : {std::pair{LANG::ZHS, "badge_0"},
                                            {LANG::JPN, "badge_0"},
                                            {LANG::KOR, "badge_0_kr"},
                                            {LANG::EN, "badge_0_en"}}) {
        // The label is filled again by setCurGroup, so the language and the acted flag are changed
        // before each call.
        Translate::setLanguage(language);
        // Both the fresh and the acted badge must have a sprite in every script, not only the one
        // compared by name below.
        for (const bool acted : {false, true}) {
            army.acted = acted;
            label.setCurGroup(&world.force(1));
            EXPECT_TRUE(badge.sprite()) << badge.describe() << ": the atlas has it";
        }
        army.acted = false;
        label.setCurGroup(&world.force(1));
        EXPECT_EQ(badge.describe(), written);
    }
    // The language is shared by the whole program, and English, the last of the loop, would
    // otherwise outlast this test.
    Translate::setLanguage(LANG::ZHS);
}

TEST_F(Tables, ABuildingInTheFogShowsOnlyItsName) {
    PanelScreen screen;
    auto& label = resRef::Inst().buildinghudroot().add<ui_buildinghud>();
    // Set before the building, so that the very first filling is already a dark one.
    label.DarkMode(true);
    label.setBuilding(world.city(2));
    EXPECT_TRUE(screen.shows("City2"));
    EXPECT_FALSE(screen.isShown("buildinghud/soldier") || screen.isShown("buildinghud/legion"));
    // The label keeps its building: lifting the fog alone brings the figures back, with no second
    // setBuilding.
    label.DarkMode(false);
    EXPECT_TRUE(screen.isShown("buildinghud/soldier") && screen.isShown("buildinghud/legion"));
}

TEST_F(Tables, ABuildingOfAForceOutsideEveryLegionShowsNoNumberAndIsLogged) {
    PanelScreen screen;
    DataBuilding& city = world.city(2);
    // The building still has its force but no legion under it. The label has to leave the number
    // out and go on, with one warning that names force and building.
    city.subgroup = nullptr;
    const Log::Capture log;
    auto& label = resRef::Inst().buildinghudroot().add<ui_buildinghud>();
    label.setBuilding(city);
    EXPECT_FALSE(screen.isShown("buildinghud/legion"));
    EXPECT_THAT(log.warnings, ElementsAre(strFormat("todo:group={0},build={1}", city.group->DebugName(),
                                                    city.DebugName())));
}

}  // namespace
