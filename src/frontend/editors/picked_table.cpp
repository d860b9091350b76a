/*
 * Shows rows of cells under tabs, and turns clicks on headings into sorting and clicks on rows
 * into a pick. The view is given the rows and the pick once, at construction; load(), sortBy() and
 * toggle() then change these members first and have the view refresh afterwards.
 */
#include "frontend/editors/picked_table.h"

#include "ui/framework/lists/list_view.h"
#include "ui/framework/style.h"
#include "ui/framework/widgets/controls.h"

using SORT_METHO = listv3_celllist::SORT_METHO;

namespace {

/// As the list panel turns them: falling, then rising, then as given.
SORT_METHO after(SORT_METHO mode) {
    if (mode == SORT_METHO::BY_ORG) return SORT_METHO::SET;
    return mode == SORT_METHO::SET ? SORT_METHO::RAISE : SORT_METHO::BY_ORG;
}

}  // namespace

PickedTable::PickedTable(std::string name, float width, int rowsInView)
    : Chained(std::move(name)),
      m_tabs(add<ui_tab>()),
      m_view(add<ListView>(m_rows, m_picked, width, rowsInView)) {
    background("board_inset").padding(8).column(0);
    m_tabs.OnSelected = [this](int tab) {
        playSound(EFFECT::BTN);
        m_view.showTab(tab);
    };
    m_view.onRowClicked = [this](int row) { toggle(row); };
    m_view.onHeadClicked = [this](int column) { sortBy(column); };
}

void PickedTable::load(listv3_celllist rows) {
    m_rows = std::move(rows);
    m_rows.CopyIdx();
    // A pick is a row index, which means nothing among the new rows.
    m_picked.clear();
    m_tabs.removeTabs();
    for (const std::string& tab : m_rows.m_tabs) m_tabs.addTab(tab);
    // Silent, because the event would play the click sound.
    m_tabs.Select(0, /*fireEvent=*/false);
    // No column has the index -1, so the first click on any heading starts a fresh sort.
    m_view.sortedColumn = -1;
    m_view.sortMode = SORT_METHO::BY_ORG;
    m_view.RefreshScrollview(0, 0, 0);
}

std::optional<int> PickedTable::picked() const {
    return m_picked.empty() ? std::nullopt : std::optional(m_picked.front());
}

// The pick stays with its record, wherever the order puts it.
void PickedTable::sortBy(int column) {
    if (m_rows.m_title[column].m_text.empty()) return;
    playSound(EFFECT::BTN);
    // Clicks on one heading give SET, RAISE, BY_ORG and SET again; a click on another heading
    // starts over at SET.
    m_view.sortMode = column == m_view.sortedColumn ? after(m_view.sortMode) : SORT_METHO::SET;
    m_view.sortedColumn = column;
    m_rows.SortBy(column, m_view.sortMode);
    m_view.refresh();
}

void PickedTable::toggle(int row) {
    playSound(EFFECT::BTN);
    // A second click on the picked row clears the pick, so the vector holds one index at most.
    if (m_picked.size() == 1 && m_picked.front() == row) m_picked.clear();
    else m_picked = {row};
    m_view.RefreshUISelected();
    if (onPickChanged) onPickChanged();
}
