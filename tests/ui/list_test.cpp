// The list: its order, and picking from it by clicks.
#include <gmock/gmock.h>

#include "base/log.h"
#include "support/screen/panel_screen.h"
#include "ui/framework/lists/column_widths.h"
#include "ui/framework/lists/list_panel.h"
#include "ui/framework/lists/list_view.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/style.h"
#include "ui/framework/widgets/texts.h"

namespace {

using testing::ElementsAre;
using testing::Optional;
using enum listv3_celllist::SORT_METHO;

/// Rows "r0", "r1"... whose scores, on the first tab, are 0, 7, 14... modulo their number.
listv3_celllist scores(int count) {
    listv3_celllist table;
    table.m_tabs = {"Score", "Note"};
    table.m_title = {listv3_atom::Create(-1, "name", 128, ALIGN::LEFT),
                     listv3_atom::Create(0, "score", 64, ALIGN::RIGHT),
                     listv3_atom::Create(1, "note", -1, ALIGN::LEFT)};
    for (int i = 0; i < count; ++i)
        table.m_celllist.push_back({"r" + std::to_string(i), i * 7 % count, "n" + std::to_string(i)});
    return table;
}

auto ask(PanelScreen& screen, ListV3Param param) {
    return screen.ask([param = std::move(param)] { return pick(param); });
}

// Keys, or else whole numbers, go by the mode; any other pair goes by its texts, ascending in both modes, so
// an empty cell comes before a number and a name after it.
TEST(ListOrder, KeysOrNumbersGoByTheModeAndAnyOtherPairByItsText) {
    listv3_celllist table;
    table.m_title = {"head"};
    table.m_celllist = {{"8"}, {"abc"}, {}, {" 12"}, {"+3"}};
    table.SortBy(0, SET);
    EXPECT_THAT(table.m_celllist_idx, ElementsAre(2, 3, 0, 4, 1));
    table.SortBy(0, RAISE);
    EXPECT_THAT(table.m_celllist_idx, ElementsAre(2, 4, 0, 3, 1));

    table.m_celllist = {{{"★", 5}}, {{"", 3}}, {{"b", 9}}};
    table.SortBy(0, RAISE);
    EXPECT_THAT(table.m_celllist_idx, ElementsAre(1, 0, 2));
    table.m_celllist = {{{"b", 4}}, {"a"}, {"1"}};
    table.SortBy(0, SET);
    EXPECT_THAT(table.m_celllist_idx, ElementsAre(2, 1, 0));
    table.m_celllist = {
        {{"z", 1}}, {{"a", 2}}, {"m"}};  // each before the next, and the last before the first
    table.SortBy(0, RAISE);
    EXPECT_THAT(table.m_celllist_idx, testing::UnorderedElementsAre(0, 1, 2));

    const std::vector<int> shown = table.m_celllist_idx;
    const Log::Capture log;
    table.SortBy(1, BY_ORG);
    EXPECT_TRUE(log.contains("idx:1 out of count 1"));
    EXPECT_EQ(table.m_celllist_idx, shown);
    for (const char* text : {"", "1,000", "5%", "+-3", "2147483648"})
        EXPECT_FALSE(listv3_celllist::isNumberic(text)) << text;
}

TEST(List, GivesTheOriginalIndicesInTheOrderClicked) {
    PanelScreen screen;
    const auto picked = ask(screen, {.celllist = scores(30), .min_select = 2, .max_select = 2});
    screen.click("list/head1");  // 29 is the score of row 17, 28 of row 4, 27 of row 21
    screen.click("list/tab1");
    EXPECT_EQ(screen.text("list/row0/cell1"), "n17");
    screen.click("list/row2");
    EXPECT_FALSE(screen.isShown("list/ok"));
    screen.click("list/row0");
    screen.click("list/row1");  // one too many
    EXPECT_EQ(screen.text("list/count"), "2/2");
    screen.click("list/ok");
    EXPECT_THAT(picked.answer(), Optional(ElementsAre(21, 17)));
}

// OK waits for the first click, even on a choice that could be confirmed as it stands.
TEST(List, AChoiceMadeBeforehandIsConfirmedAfterAClick) {
    PanelScreen screen;
    const auto picked =
        ask(screen, {.celllist = scores(3), .min_select = 1, .max_select = 2, .default_selected = {2, 0}});
    EXPECT_EQ(screen.text("list/count"), "2/2");
    EXPECT_FALSE(screen.isShown("list/ok"));
    screen.click("list/row1");  // one too many: nothing changes but the button
    screen.click("list/ok");
    EXPECT_THAT(picked.answer(), Optional(ElementsAre(2, 0)));

    ask(screen, {.celllist = scores(3), .min_select = 2, .max_select = 2, .default_selected = {1}});
    EXPECT_FALSE(screen.isShown("list/ok"));
}

TEST(List, AHeadSortsDownThenUpThenNotAtAll) {
    PanelScreen screen;
    ask(screen, {.celllist = scores(30)});
    for (const char* second : {"r4", "r13", "r1"}) {
        screen.click("list/head1");
        EXPECT_EQ(screen.text("list/row1/cell0"), second);
    }
}

TEST(List, ScrollsByWheelAndDragWithinItsRows) {
    PanelScreen screen;
    const auto picked = ask(screen, {.celllist = scores(30), .min_select = 1, .max_select = 1});
    engine::Widget& rows = screen.canvas().get("list/rows");
    engine::driver::drag(rows, {0.5f, 0.2f}, {0.5f, 0.6f});
    EXPECT_EQ(screen.text("list/row0/cell0"), "r4");
    engine::driver::wheel(rows, -100);
    screen.click("list/row11");
    screen.click("list/row11");  // the only pick cannot be taken back
    screen.click("list/ok");
    EXPECT_THAT(picked.answer(), Optional(ElementsAre(29)));

    ask(screen, {.celllist = scores(3)});
    engine::driver::drag(rows, {0.5f, 0.2f}, {0.5f, 0.9f});
    EXPECT_EQ(screen.text("list/row0/cell0"), "r0");
    EXPECT_FALSE(screen.isShown("list/row3"));
}

// A drag moves the rows by the whole rows it has gone since it last moved them; what is left over is dropped.
TEST(List, ADragDropsWhatIsLeftOfARowOnceItHasMovedTheRows) {
    PanelScreen screen;
    ask(screen, {.celllist = scores(30)});  // 12 rows in view
    engine::Widget& rows = screen.canvas().get("list/rows");
    const auto at = [&](float rowsUp) {
        return rows.toScreen().apply(rows.size() * engine::Vec2{0.5f, 0.1f + rowsUp / 12});
    };
    engine::Canvas& canvas = screen.canvas();
    canvas.dispatch(engine::PointerEvent{engine::PointerPhase::Down, at(0)});
    canvas.dispatch(engine::PointerEvent{engine::PointerPhase::Move, at(1.6f)});
    EXPECT_EQ(screen.text("list/row0/cell0"), "r1");
    canvas.dispatch(engine::PointerEvent{engine::PointerPhase::Move, at(2.1f)});
    EXPECT_EQ(screen.text("list/row0/cell0"), "r1") << "half a row since the last move";
    canvas.dispatch(engine::PointerEvent{engine::PointerPhase::Move, at(2.7f)});
    EXPECT_EQ(screen.text("list/row0/cell0"), "r2");
    canvas.dispatch(engine::PointerEvent{engine::PointerPhase::Up, at(2.7f)});
}

// The scrollbar's value, times the rows that do not fit, is the top row, with any part of a row dropped.
TEST(List, TheScrollbarShowsTheRowItsValueReachesAtTheTop) {
    PanelScreen screen;
    ask(screen, {.celllist = scores(20)});  // 12 in view: 8 rows below them
    auto& bar = screen.canvas().get<engine::Scrollbar>("list/rows_bar");
    for (const auto& [value, top] : {std::pair{0.6f, "r4"}, {0.99f, "r7"}, {1.0f, "r8"}, {0.1f, "r0"}}) {
        bar.setValue(value);
        EXPECT_EQ(screen.text("list/row0/cell0"), top) << value;
    }
}

TEST(List, OffersBackWheneverAForcedPickCannotBeMade) {
    const struct {
        int rows, min, max;
        bool back;
    } cases[] = {{3, 1, 1, false}, {3, 0, 2, false}, {0, 0, 1, true},
                 {2, 3, 3, true},  {5, 3, 2, true},  {3, 0, 0, true}};
    PanelScreen screen;
    for (const auto& [rows, min, max, back] : cases) {
        ask(screen, {.celllist = scores(rows), .min_select = min, .max_select = max, .force_select = true});
        EXPECT_EQ(screen.isShown("list/back"), back) << rows << " rows, " << min << " to " << max;
    }
}

TEST(List, SelectAllFollowsTheOrderShown) {
    PanelScreen screen;
    const auto picked = ask(
        screen, {.celllist = scores(3), .max_select = 3, .default_selected = {9}, .allowedSelectAll = true});
    screen.click("list/head1");
    screen.click("list/all");
    screen.click("list/ok");
    EXPECT_THAT(picked.answer(), Optional(ElementsAre(2, 1, 0)));
}

TEST(List, ShowsAScriptsTableOfShortRowsNoTabsAndTooManyColumns) {
    listv3_celllist table;
    for (int i = 0; i < 40; ++i)
        table.m_title.push_back(listv3_atom::Create(0, "h" + std::to_string(i), 100, ALIGN::MID));
    PanelScreen screen;
    ask(screen,
        {.celllist = ui_listv3_helper::FromRawList(table, {{"a"}, {}, {"b", "c"}}), .default_tab_idx = -1});
    screen.click("list/head1");  // text, so ascending: the empty cells first
    EXPECT_EQ(screen.text("list/row2/cell1"), "c");
    EXPECT_FALSE(screen.shows("h39"));
    auto& columns = screen.canvas().get<engine::Scrollbar>("list/columns_bar");
    for (int step = 0; step < 40 && !screen.shows("h39"); ++step) columns.setValue(1);
    EXPECT_TRUE(screen.shows("h39"));
}

// A frozen name of 200 and columns of 250, 250 and 200 on a table 600 wide.
TEST(ListColumns, ShowAtTheirOwnWidthsUntilOneDoesNotFitAndTheSliderReachesOnePast) {
    listv3_celllist table;
    table.m_tabs = {"only"};
    table.m_title = {
        listv3_atom::Create(-1, "name", 200, ALIGN::LEFT), listv3_atom::Create(0, "a", 250, ALIGN::LEFT),
        listv3_atom::Create(0, "b", 250, ALIGN::LEFT), listv3_atom::Create(0, "c", 200, ALIGN::LEFT)};
    table.m_celllist = {{"n", "1", "2", "3"}};
    table.CopyIdx();
    const std::vector<int> none;
    ListView view(table, none, 622, 3);
    const auto shown = [&] {
        std::vector<std::pair<float, float>> heads;
        for (int i = 0; i < 4; ++i) {
            const engine::Widget* head = view.find("header/head" + std::to_string(i));
            if (head && head->visible()) heads.emplace_back(head->position().x, head->width());
        }
        return heads;
    };
    const auto sliderEnd = [&] { return 1 / view.get<engine::Scrollbar>("columns_bar").handleSize() - 1; };

    const struct {
        int offset;
        std::vector<std::pair<float, float>> heads;
        float sliderEnd;
    } cases[] = {
        {0, {{0, 200}, {200, 250}}, 1},
        {1, {{0, 200}, {200, 250}}, 2},
        {2, {{0, 200}, {200, 200}}, 2},
    };
    for (const auto& [offset, heads, end] : cases) {
        view.RefreshScrollview(0, 0, offset);
        EXPECT_EQ(shown(), heads) << offset;
        EXPECT_FLOAT_EQ(sliderEnd(), end) << offset;
    }
}

TEST(ListHead, AHeadKeepsItsSizeUnlessBrokenAtItsWidthItStandsTallerThanItIsWide) {
    struct Head {
        std::string text;
        float width;  // -1: the rest of the row, so that no column is widened
        bool shrinks;
    };
    const std::vector<Head> heads = {
        {"Name", 128, false},     {"War", 64, false},  {"Intellect", 64, false},  {"Leadership", 96, false},
        {"统率能力高", 40, true}, {"统率", 64, false}, {"Ceasefire", 142, false}, {"Description", -1, false}};
    listv3_celllist table;
    table.m_tabs = {"Abilities"};
    for (const Head& head : heads)
        table.m_title.push_back(listv3_atom::Create(0, head.text, head.width, ALIGN::MID));
    table.m_celllist.push_back(std::vector<listv3_atom>(heads.size(), listv3_atom{"1"}));
    PanelScreen screen(LANG::EN);
    ask(screen, {.celllist = table});
    screen.app.step();
    for (std::size_t i = 0; i < heads.size(); ++i) {
        const auto& head = screen.canvas().get<engine::Label>("list/head" + std::to_string(i));
        const auto& layout = head.textLayout();
        EXPECT_EQ(head.text(), heads[i].text);  // never cut short
        if (heads[i].shrinks) {
            EXPECT_LT(layout.fontSize, style::kSmallText) << head.text();
            EXPECT_GT(layout.lines.size(), 1) << head.text();
        } else {
            EXPECT_EQ(layout.fontSize, style::kSmallText) << head.text();
            EXPECT_EQ(layout.lines.size(), 1) << head.text();  // and may run past its column's ends
        }
    }
}

// A figure set to the right keeps clear of the text that begins the next column, in a wide column and a
// narrow.
TEST(ListCell, AFigureAtTheRightOfItsColumnStandsClearOfTheNextText) {
    PanelScreen screen(LANG::EN);
    listv3_celllist table;
    table.m_tabs = {"only"};
    table.m_title = {
        listv3_atom::Create(-1, "Name", 110, ALIGN::LEFT), listv3_atom::Create(0, "Slots", 128, ALIGN::RIGHT),
        listv3_atom::Create(0, "Item 1", 196, ALIGN::LEFT), listv3_atom::Create(0, "HP", 56, ALIGN::RIGHT),
        listv3_atom::Create(0, "Hurt", -1, ALIGN::LEFT)};
    table.m_celllist = {{"Cao Cao", "3", "Shadowless", "100", "Well"}};
    table.CopyIdx();
    const std::vector<int> none;
    auto& view = screen.canvas().add<ListView>(table, none, 900.f, 3);
    view.RefreshScrollview(0, 0, 0);
    screen.app.step();
    const auto textOf = [&](int cell) -> const engine::Widget& {
        return view.get<ui_text>("row0/cell" + std::to_string(cell)).label();
    };
    for (const auto& [figure, next] : {std::pair{1, 2}, {3, 4}}) {
        const float gap = textOf(next).screenRect().x - textOf(figure).screenRect().right();
        EXPECT_GE(gap, 8) << figure;
    }
}

// The room that every tab leaves goes first to the names, which stand as wide on each; then each tab widens
// all its columns by up to 15%, and then its texts to at most twice that. A tab wider than its room, or that
// the names' room fills, keeps its widths.
TEST(ListColumns, TheRoomATabLeavesGoesToTheNamesThenToAllItsColumnsThenToItsTexts) {
    listv3_celllist table;
    table.m_tabs = {"Figures", "Texts", "Wide"};
    const auto head = [](int tab, float width, ALIGN align) {
        return listv3_atom::Create(tab, "", width, align);
    };
    table.m_title = {head(-1, 128, ALIGN::LEFT), head(0, 64, ALIGN::RIGHT), head(0, 64, ALIGN::RIGHT),
                     head(1, 128, ALIGN::LEFT),  head(1, 64, ALIGN::MID),   head(2, 836, ALIGN::RIGHT)};
    const auto widths = [&](int tab, float room, std::vector<float> expected) {
        EXPECT_THAT(columnWidths(table, tab, room), testing::Pointwise(testing::FloatEq(), expected))
            << "tab " << tab << " in " << room;
    };
    widths(0, 1100, {192, 73.6f, 73.6f, 0, 0, 0});
    widths(1, 1100, {192, 0, 0, 294.4f, 73.6f, 0});
    widths(2, 1100, {192, 0, 0, 0, 0, 908});
    widths(2, 964, {128, 0, 0, 0, 0, 836});
    widths(2, 900, {128, 0, 0, 0, 0, 836});
    widths(0, 900, {128, 73.6f, 73.6f, 0, 0, 0});
}

// The selected row's marker, a band at its left edge, stands clear of the first letter of the row.
TEST(ListCell, TheSelectedRowsMarkerStandsClearOfItsFirstText) {
    PanelScreen screen(LANG::EN);
    listv3_celllist table = scores(3);
    table.CopyIdx();
    const std::vector<int> selection{0};
    auto& view = screen.canvas().add<ListView>(table, selection, 600.f, 3);
    view.RefreshScrollview(0, 0, 0);
    screen.app.step();
    const engine::Widget& row = view.get("row0");
    const engine::Widget& name = view.get<ui_text>("row0/cell0").label();
    EXPECT_EQ(row.screenRect().x, view.screenRect().x);
    EXPECT_GE(name.screenRect().x - row.screenRect().x, 8);
}

// Too long for its column, a cell's text keeps its size and is cut off at the column's end.
TEST(ListCell, ATextTooLongKeepsItsSizeAndIsCut) {
    PanelScreen screen;
    auto& cell = screen.canvas().add<ui_text>("cell", 100);
    cell.label().fontSize(19);
    cell.text("Assistant General");
    const float full = cell.label().preferredWidth();
    EXPECT_GT(full, 100);
    EXPECT_TRUE(cell.isOverflow());
    EXPECT_FLOAT_EQ(cell.label().textLayout().fontSize, 19);
    EXPECT_FLOAT_EQ(cell.label().width(), full);
}

TEST(ListPanel, ManyTabsKeepTheirCaptionsReadable) {
    PanelScreen screen(LANG::EN);
    listv3_celllist table = scores(3);
    table.m_tabs.clear();
    for (int tab = 0; tab < 17; ++tab) table.m_tabs.push_back("Crossbows");
    const auto asked = ask(screen, {.title = "Forces", .celllist = table});
    screen.app.step();
    for (int tab = 0; tab < 17; ++tab) {
        const auto& caption = screen.canvas().get<engine::Label>("list/tab" + std::to_string(tab) + "/label");
        EXPECT_GE(caption.textLayout().fontSize, 0.8f * caption.fontSize()) << tab;
    }
}

}  // namespace
