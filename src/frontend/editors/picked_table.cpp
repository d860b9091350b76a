#include "frontend/editors/picked_table.h"

#include "ui/framework/lists/list_view.h"
#include "ui/framework/style.h"
#include "ui/framework/widgets/controls.h"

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
}

void PickedTable::load(listv3_celllist rows) {
    m_rows = std::move(rows);
    m_rows.CopyIdx();
    m_picked.clear();
    m_tabs.removeTabs();
    for (const std::string& tab : m_rows.m_tabs) m_tabs.addTab(tab);
    m_tabs.Select(0, /*fireEvent=*/false);
    m_view.RefreshScrollview(0, 0, 0);
}

std::optional<int> PickedTable::picked() const {
    return m_picked.empty() ? std::nullopt : std::optional(m_picked.front());
}

void PickedTable::toggle(int row) {
    playSound(EFFECT::BTN);
    if (m_picked.size() == 1 && m_picked.front() == row) m_picked.clear();
    else m_picked = {row};
    m_view.RefreshUISelected();
    if (onPickChanged) onPickChanged();
}
