// The table within the list panel: a header over a window of rows. Only the rows in view have widgets.
#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/scrollbar.h"
#include "ui/framework/lists/list_model.h"

class ui_listv3_cell;

/// Its widgets are "head0", "head1"... from the left, and "row0", "row1"... from the top.
class ListView : public engine::Widget {
public:
    static constexpr float kRowHeight = 40;

    /// Shows `model` and `selection`, which must outlive it, whenever it is refreshed.
    ListView(const listv3_celllist& model, const std::vector<int>& selection, float width, int rowsInView);

    /// `row` is the position of the top row, and `col` the number of the tab's own columns that are skipped.
    void RefreshScrollview(int tab, int row, int col);
    void refresh() { RefreshScrollview(m_tab_idx, m_row_idx, m_col_idx); }
    void showTab(int tab) { RefreshScrollview(tab, m_row_idx, m_col_idx); }
    void RefreshUISelected();

    /// The column whose head shows how it is sorted.
    int sortedColumn = -1;
    listv3_celllist::SORT_METHO sortMode = listv3_celllist::SORT_METHO::BY_ORG;

    std::function<void(int row)> onRowClicked;      // by its index in the model
    std::function<void(int column)> onHeadClicked;  // never for the first column shown; may be empty

private:
    struct Slot {
        int column;
        float x;
        float width;
    };

    void placeColumns();
    void fillHeader();
    void fillRows();
    void dragBy(float distance);
    int lastTopRow() const;

    const listv3_celllist& m_model;
    const std::vector<int>& m_selection;
    float m_width;
    engine::Widget* m_header;
    std::vector<engine::Label*> m_heads;
    std::vector<engine::Widget*> m_headRules;
    engine::Scrollbar* m_scrollbar_v;
    engine::Scrollbar* m_slider_h;
    std::vector<ui_listv3_cell*> m_ui_cells;

    std::vector<Slot> m_slots;
    int m_tab_idx = 0;
    int m_row_idx = 0;
    int m_col_idx = 0;
    int m_mostSkipped = 0;  // the slider's end: the tab's columns walked, less those shown
    float m_dragged = 0;    // what has not yet added up to a whole row
};
