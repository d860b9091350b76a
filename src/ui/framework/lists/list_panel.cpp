/*
 * Runs the table dialog on two pieces of state, the parameters and the selected row indices, which
 * the view reads by reference. Opening replaces both and redraws everything; later clicks change
 * them in place and then call the refresh helpers, as the view shows a change only when refreshed.
 * The selection holds row indices, not positions on screen, so sorting leaves it valid. A caller
 * opens the panel and listens, or waits in pick, which turns rows into entries.
 */
#include "ui/framework/lists/list_panel.h"

#include <algorithm>

#include "ui/framework/lists/list_view.h"
#include "ui/framework/widgets/controls.h"
#include "ui/panels/registry.h"

using namespace engine;

namespace {

using SORT_METHO = listv3_celllist::SORT_METHO;

/// The widest tab of the built-in tables fits, and the recruits' leaves its figures a little room.
constexpr float kTableWidth = 1300;
constexpr int kRowsInView = 12;
constexpr float kOkWidth = 150;

// The first click on a head sorts falling, the second rising, and the third restores the order in
// which the rows were added.
SORT_METHO after(SORT_METHO mode) {
    if (mode == SORT_METHO::BY_ORG) return SORT_METHO::SET;
    return mode == SORT_METHO::SET ? SORT_METHO::RAISE : SORT_METHO::BY_ORG;
}

bool holds(const std::vector<int>& rows, int row) { return std::ranges::find(rows, row) != rows.end(); }

// Drops the -1 that rowOf gives for an entry without a row, indices past the end, and repeats:
// with five rows, {2, -1, 2, 5} becomes {2}.
std::vector<int> existingRows(const std::vector<int>& rows, int rowCount) {
    std::vector<int> existing;
    for (int row : rows) {
        if (row >= 0 && row < rowCount && !holds(existing, row)) existing.push_back(row);
    }
    return existing;
}

}  // namespace

ui_listv3::ui_listv3()
    : Dialog("list", "", {.width = kTableWidth + 80, .modal = false, .clearTop = style::kTopBarRoom}) {
    body().column(0);
    m_ui_tabs = &body().add<ui_tab>();
    m_view = &body().add<ListView>(m_param.celllist, m_selected_idx, kTableWidth, kRowsInView);
    m_ui_tabs->OnSelected = [this](int tab) {
        playSound(EFFECT::BTN);
        m_view->showTab(tab);
    };
    m_view->onRowClicked = [this](int row) { OnCellClicked(row); };
    m_view->onHeadClicked = [this](int column) { sortBy(column); };

    m_detail = &footer().add<Button>("detail", tr("UI.DETAIL")).look("button_paper");
    m_detail->onClick([this] { showDetail(); });
    m_all = &footer().add<Button>("all", tr("UI.SELECT_ALL")).look("button_paper");
    m_all->onClick([this] { SelectAll(); });
    m_txt_select_num = &footer().add<Label>("count").margin({style::kGap, 0}).fontSize(28).bold();
    // OK comes and goes in a place of its own, so that Back never slides under a pointer that aims at it.
    okButton().at(Align::Right).width(kOkWidth);
}

void ui_listv3::open(ListV3Param param) {
    m_param = std::move(param);
    listv3_celllist& model = m_param.celllist;
    if (model.m_celllist_idx.size() != model.m_celllist.size()) model.CopyIdx();
    std::vector<int> preselected;
    for (int entry : m_param.default_selected) preselected.push_back(model.rowOf(entry));
    m_selected_idx = existingRows(preselected, model.rowCount());
    LastClicked = -1;
    CellClicked = false;

    setTitle(m_param.title);
    const bool counted = m_param.min_select != 0 || m_param.max_select != 0;
    m_txt_select_num->visible(counted);
    // SelectAll checks no limit, so it is offered only where the maximum equals the number of
    // rows.
    m_all->enabled(counted && m_param.allowedSelectAll && m_param.max_select == model.rowCount());
    // With min_select 3 and two rows OK could never appear, so Back stays even under force_select.
    backButton().visible(!m_param.force_select || !canBeConfirmed());
    okButton().hide().parent()->padding({0, 0, m_param.max_select > 0 ? kOkWidth + 16 : 0, 0});

    showTabs();
    m_view->sortedColumn = -1;
    // Must precede refreshSelection, which starts at the view's top row: a 20 left by a longer
    // table would be out of range in a new one of five rows.
    m_view->RefreshScrollview(m_ui_tabs->SelectedIdx, 0, 0);
    refreshSelection();
    RefreshDetail();
    reveal();
}

std::optional<std::vector<int>> ui_listv3::pick(ListV3Param param) {
    Close();  // whoever asked before would read these rows' indices as those of their own
    open(std::move(param));
    if (!present()) return std::nullopt;
    std::vector<int> entries;
    for (int row : m_selected_idx) entries.push_back(m_param.celllist.entryOf(row));
    return entries;
}

void ui_listv3::SelectAll() {
    playSound(EFFECT::BTN);
    m_selected_idx = m_selected_idx.empty() ? m_param.celllist.m_celllist_idx : std::vector<int>{};
    refreshSelection();
    RefreshUIYesNo();
}

void ui_listv3::onOk() {
    accept();
    if (OnSelected) OnSelected(m_selected_idx);
}

void ui_listv3::OnCellClicked(int row) {
    LastClicked = row;
    CellClicked = true;
    // With max_select 0 the row is still marked, which lets Detail work in a list only to look at;
    // a negative limit records the click and nothing more.
    if (m_param.max_select < 0) return;
    const bool changed = m_param.max_select <= 1 ? toggleSingle(row) : toggleOneOfMany(row);
    refreshSelection();
    RefreshUIYesNo();
    RefreshDetail();
    if (changed && OnSelectedChange) OnSelectedChange(m_selected_idx);
}

// Another row replaces the selected one. A click on the same row clears it, unless min_select
// demands one; false then keeps OnSelectedChange from being called.
bool ui_listv3::toggleSingle(int row) {
    if (m_selected_idx != std::vector{row}) {
        playSound(EFFECT::BTN);
        m_selected_idx = {row};
        return true;
    }
    playSound(EFFECT::FAILD);
    if (m_param.min_select > 0) return false;
    m_selected_idx.clear();
    return true;
}

// A full selection refuses a new row. With max_select 2 and {4, 7}, row 9 is refused; once a click
// has removed 4, it is added, giving {7, 9}.
bool ui_listv3::toggleOneOfMany(int row) {
    if (std::erase(m_selected_idx, row) > 0) {
        playSound(EFFECT::CANCEL);
        return true;
    }
    const bool full = std::ssize(m_selected_idx) >= m_param.max_select;
    playSound(full ? EFFECT::FAILD : EFFECT::BTN);
    if (!full) m_selected_idx.push_back(row);
    return !full;
}

void ui_listv3::sortBy(int column) {
    if (m_param.celllist.m_title[column].m_text.empty()) return;
    if (!m_param.sortable) return playSound(EFFECT::SELECT_CELL);
    playSound(EFFECT::BTN);
    m_view->sortMode = column == m_view->sortedColumn ? after(m_view->sortMode) : SORT_METHO::SET;
    m_view->sortedColumn = column;
    m_param.celllist.SortBy(column, m_view->sortMode);
    m_view->refresh();
    RefreshUIYesNo();
}

void ui_listv3::showDetail() {
    playSound(EFFECT::BTN);
    m_param.celllist.OnDetail(*this, m_param.celllist.OrgData);
}

void ui_listv3::showTabs() {
    const std::vector<std::string>& tabs = m_param.celllist.m_tabs;
    m_ui_tabs->removeTabs();
    for (const std::string& tab : tabs) m_ui_tabs->addTab(tab);
    // Stays 0 without tabs, since std::clamp needs an upper bound no less than the lower. With
    // three tabs, kLastTab and 7 both give 2.
    const int last = std::max(static_cast<int>(tabs.size()) - 1, 0);
    const int wanted = m_param.default_tab_idx;
    m_ui_tabs->SelectedIdx = wanted == ListV3Param::kLastTab ? last : std::clamp(wanted, 0, last);
    m_ui_tabs->Select(m_ui_tabs->SelectedIdx, /*fireEvent=*/false);
}

// A minimum of 0 counts as 1 here, so an empty table or a max_select of 0 gives false.
bool ui_listv3::canBeConfirmed() const {
    return std::max(m_param.min_select, 1) <= std::min(m_param.max_select, m_param.celllist.rowCount());
}

void ui_listv3::refreshSelection() {
    m_txt_select_num->text(strFormat("{0}/{1}", m_selected_idx.size(), m_param.max_select));
    m_view->RefreshUISelected();
}

void ui_listv3::RefreshUIYesNo() {
    const auto count = std::ssize(m_selected_idx);
    okButton().visible(m_param.max_select > 0 && m_param.min_select <= count && count <= m_param.max_select);
}

// showDetail calls OnDetail unchecked, and an empty std::function throws, so the button depends on
// it.
void ui_listv3::RefreshDetail() { m_detail->enabled(m_param.celllist.OnDetail && !m_selected_idx.empty()); }

std::optional<std::vector<int>> pick(ListV3Param param) { return panel<ui_listv3>().pick(std::move(param)); }
