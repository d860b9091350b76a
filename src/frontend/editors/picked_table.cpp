#include "frontend/editors/picked_table.h"

#include "ui/framework/lists/list_view.h"
#include "ui/framework/style.h"

PickedTable::PickedTable(std::string name, float width, int rowsInView)
    : Chained(std::move(name)), m_view(add<ListView>(m_rows, m_picked, width, rowsInView)) {
    background("board_inset").padding(8);
    m_view.onRowClicked = [this](int row) { toggle(row); };
}

void PickedTable::load(listv3_celllist rows) {
    m_rows = std::move(rows);
    m_rows.CopyIdx();
    m_picked.clear();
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
