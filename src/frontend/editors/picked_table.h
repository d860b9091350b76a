// A table of records within a screen, of which the player picks one row: the lists of the editors.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/widgets/chained.h"
#include "ui/framework/lists/list_model.h"

class ListView;
class ui_tab;

class PickedTable : public engine::Chained<PickedTable> {
public:
    PickedTable(std::string name, float width, int rowsInView);

    /// Shows the rows on the first of their tabs, with none picked.
    void load(listv3_celllist rows);
    /// The index of the picked row, as the rows were given.
    std::optional<int> picked() const;

    /// After every click on a row.
    std::function<void()> onPickChanged;

private:
    void sortBy(int column);
    void toggle(int row);

    listv3_celllist m_rows;
    std::vector<int> m_picked;
    ui_tab& m_tabs;
    ListView& m_view;
};
