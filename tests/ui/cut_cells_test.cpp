// How many values of the officers' tables run past their columns and are clipped, with the real fonts in
// every language: over the roster of all the officers of the Red Cliffs and every picker of a command, each
// laid out in the list panel row by row and tab by tab. An officer's name or a figure is never cut, and in
// English only a few long skills and posts are.
#include <cctype>
#include <functional>
#include <iostream>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "base/numeric.h"
#include "base/strings.h"
#include "rules/formulas/recruitment.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "support/built_in_story.h"
#include "support/screen/panel_screen.h"
#include "support/world.h"
#include "ui/framework/lists/list_panel.h"
#include "ui/framework/lists/list_view.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/widgets/texts.h"

namespace {

using namespace Datacenter;
using namespace ui_listv3_helper;

constexpr int kRedCliffs = 5;
constexpr int kMostCutInEnglish = 60;

struct HeroTable {
    const char* name;
    listv3_celllist (*build)(const DataBuilding&, const HeroList&);
};

constexpr HeroTable kPickers[] = {
    {"patrol", ForXunchaHeros},
    {"develop", ForKaifaHeros},
    {"drill", ForXunlianHeros},
    {"march", ForChuzhengHeros},
    {"transport", ForYunshuHeros},
    {"summon", ForZhaohuanHeros},
    {"move", ForMoveHeros},
    {"conscript", ForZhengbingHeros},
    {"produce", ForShengchanbingzhuanggHeros},
    {"search", ForSousuoHeros},
    {"research", ForYanjiujiqiaoHeros},
    {"recruiter", ForDengyongSourceHeros},
    {"reward", ForBaojiangHeros},
    {"army", ForArmyHeros},
    {"merchant", ForShangrenHeros},
    {"leadership", ForTongHeros},
    {"war", ForWuHeros},
    {"intellect", ForZhiHeros},
    {"politics", ForZhengHeros},
    {"charm", ForMeiHeros},
};

/// A figure, perhaps with a short unit after it: "100", "-3", "100日", "20d", "75%".
bool isFigure(const std::string& text) {
    const std::size_t start = text.starts_with('-') ? 1 : 0;
    return start < text.size() && std::isdigit(static_cast<unsigned char>(text[start]));
}

/// The columns shown on `tab` when `skipped` of its own are scrolled away, in their order on the screen.
std::vector<int> columnsShown(const listv3_celllist& table, int tab, int skipped, std::size_t count) {
    std::vector<int> shown;
    for (int column = 0; column < std::ssize(table.m_title) && shown.size() < count; ++column) {
        const int owner = table.m_title[column].m_tabid;
        if (owner == tab && skipped > 0) --skipped;
        else if (owner == tab || owner == listv3_atom::kEveryTab) shown.push_back(column);
    }
    return shown;
}

struct Census {
    int cells = 0;
    /// Each cut value once, under "table/head", with the text that it cuts.
    std::map<std::string, std::set<std::pair<int, std::string>>> cut;
    std::set<std::string> namesAndFiguresCut;

    int cutCount() const {
        int count = 0;
        for (const auto& [column, values] : cut) count += static_cast<int>(values.size());
        return count;
    }

    std::string byColumn() const {
        std::string text;
        for (const auto& [column, values] : cut) {
            std::set<std::string> texts;
            for (const auto& value : values) texts.insert(value.second);
            text += strFormat("{0}: {1} ({2})\n", column, values.size(),
                              Strings::join({texts.begin(), texts.end()}, "; "));
        }
        return text;
    }

    /// Lays out every row of every tab from `firstTab` on, with every column of it scrolled into view.
    void take(PanelScreen& screen, const std::string& name, const listv3_celllist& table, int firstTab = 0) {
        const int count = table.rowCount();
        for (const listv3_atom& head : table.m_title)
            cells += head.m_tabid >= firstTab || head.m_tabid < 0 ? count : 0;
        ListV3Param param{.title = name, .celllist = table, .max_select = 1};
        screen.ask([&] { panel<ui_listv3>().open(param); });
        auto& view = screen.canvas().get<ListView>("list/table");
        const int rowsInView = static_cast<int>(view.get("rows").children().size());
        for (int tab = firstTab; tab < std::ssize(table.m_tabs); ++tab) {
            const auto own = std::ranges::count(table.m_title, tab, &listv3_atom::m_tabid);
            for (int skipped = 0; skipped < std::max<int>(own, 1); ++skipped) {
                for (int top = 0; top < count; top += rowsInView) {
                    view.RefreshScrollview(tab, top, skipped);
                    look(view, table, name, {tab, skipped, top, firstTab}, rowsInView);
                }
                if (!view.get("columns_bar").isShown()) break;
            }
        }
        panel<ui_listv3>().Close();
    }

private:
    struct Page {
        int tab;
        int skipped;  // of its own columns
        int top;
        int firstTab;  // the frozen columns are counted on it
    };

    void look(const ListView& view, const listv3_celllist& table, const std::string& name, Page page,
              int rowsInView) {
        const auto [tab, skipped, top, firstTab] = page;
        std::size_t heads = 0;
        while (const auto* head = view.find(strFormat("header/head{0}", heads))) {
            if (!head->isShown()) break;
            ++heads;
        }
        const std::vector<int> columns = columnsShown(table, tab, skipped, heads);
        for (int position = top; position < std::min(top + rowsInView, table.rowCount()); ++position) {
            const engine::Widget& row = view.get(strFormat("rows/row{0}", position - top));
            for (std::size_t slot = 0; slot < columns.size(); ++slot) {
                if (table.m_title[columns[slot]].m_tabid != tab && tab > firstTab) continue;  // counted once
                const auto& cell = row.get<ui_text>(strFormat("cell{0}", slot));
                if (!cell.isShown() || !cell.isOverflow()) continue;
                const listv3_atom& head = table.m_title[columns[slot]];
                const std::string where = strFormat("{0}/{1}", name, head.m_text);
                const int entry = table.GetOrgIdx(position);
                if (cut[where].emplace(entry, cell.text()).second &&
                    (columns[slot] == 0 || isFigure(cell.text())))
                    namesAndFiguresCut.insert(strFormat("{0}: {1}", where, cell.text()));
            }
        }
    }
};

struct CutCells : testing::TestWithParam<const char*> {
    CutCells() { resetGameState(); }
    ~CutCells() override { resetGameState(); }
};

TEST_P(CutCells, NoOfficersTableCutsANameOrAFigureAndEnglishCutsOnlyAFewLongWords) {
    PanelScreen screen(GetParam());
    startBuiltInStory(kRedCliffs);
    curGroup = getGroup(1);
    const DataCity& home = *curGroup->citys.front();
    Census census;
    census.take(screen, "roster", FromHerolist(getHeros(&DataHero::isAppear)));
    // A picker's first tabs are the roster's, and only its last, with the names, is its own.
    const auto takePicker = [&](const char* name, const listv3_celllist& table) {
        census.take(screen, name, table, static_cast<int>(table.m_tabs.size()) - 1);
    };
    for (const HeroTable& picker : kPickers) takePicker(picker.name, picker.build(home, curGroup->heros));
    takePicker("recruit", ForDengyongDestHeros(home, DataHelper::getDengyongDestHeroList(home)));

    std::cout << strFormat("[{0}] {1} of {2} cells cut\n{3}", GetParam(), census.cutCount(), census.cells,
                           census.byColumn());
    EXPECT_THAT(census.namesAndFiguresCut, testing::IsEmpty());
    if (std::string_view(GetParam()) == "en") {
        EXPECT_LE(census.cutCount(), kMostCutInEnglish);
    }
}

INSTANTIATE_TEST_SUITE_P(, CutCells, testing::Values("zh", "en", "jp", "kr"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
