#include "ui/framework/lists/list_view.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/button.h"
#include "ui/framework/lists/column_widths.h"
#include "ui/framework/style.h"
#include "ui/framework/widgets/texts.h"

using namespace engine;

namespace {

using SORT_METHO = listv3_celllist::SORT_METHO;

constexpr float kHeaderHeight = 42;
constexpr float kBarThickness = 16;
constexpr float kBarGap = 6;
constexpr float kCellPadding = 3;
/// The selected row's marker is a band 3.5 px wide at its left edge: the first column's text, and its head
/// with it, begin clear of it.
constexpr float kMarkerRoom = 9;
/// A figure set to the right of its column keeps this far from the rule, where it read as the start of the
/// text in the next column; a little less in a narrow column.
constexpr float kRightRoom = 10;
constexpr float kNarrowRightRoom = 6;
constexpr float kRoomyColumn = 96;
constexpr float kRowsPerNotch = 3;
constexpr float kSlack = 0.01f;  // of a sum of widened widths
const Color kHeadRule = style::kPaper.withAlpha(0.18f);

Insets paddingOf(ALIGN align, float x, float width) {
    const float left = x > 0 ? kCellPadding : kMarkerRoom;
    if (align != ALIGN::RIGHT) return {left, 0, kCellPadding, 0};
    return {left, 0, width >= kRoomyColumn ? kRightRoom : kNarrowRightRoom, 0};
}

/// A head has a rule at its right, and keeps the room of a figure there only where its text leaves it.
Insets headPadding(const Label& head, ALIGN align, float x, float width) {
    Insets padding = paddingOf(align, x, width);
    const float text = layOutText(parseRichText(head.text()), {.fontSize = head.fontSize()}).width;
    if (text + padding.horizontal() > width) padding.right = kCellPadding;
    return padding;
}

Align alignOf(ALIGN align) {
    return align == ALIGN::MID ? Align::Center : align == ALIGN::RIGHT ? Align::Right : Align::Left;
}

Color headColor(SORT_METHO mode) {
    if (mode == SORT_METHO::BY_ORG) return style::kPaper;
    return Color::rgb(mode == SORT_METHO::RAISE ? 0xff7a62 : 0x7fe08a);
}

bool fillsRow(const listv3_atom& head) { return head.m_width <= 0; }

float fractionOf(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

int stepAt(float fraction, int steps) { return toInt(std::round(fraction * static_cast<float>(steps))); }

}  // namespace

/// One row in view. A text too long for its column scrolls while the row is selected.
class ui_listv3_cell : public Button {
public:
    explicit ui_listv3_cell(int position)
        : Button("row" + std::to_string(position)), m_odd(position % 2 == 1) {
        height(ListView::kRowHeight);
    }

    void SetCell(std::size_t slot, const std::string& text, ALIGN align, float x, float width) {
        if (slot == m_texts.size()) addSlot();
        ui_text& cell = *m_texts[slot];
        const Insets padding = paddingOf(align, x, width);
        cell.room(std::max(width - padding.horizontal(), 1.0f), alignOf(align)).text(text);
        cell.position(x + padding.left, 0).show();
        m_spliters[slot]->position(x + width, 0).show();
    }

    void hideSlotsFrom(std::size_t first) {
        for (std::size_t slot = first; slot < m_texts.size(); ++slot) {
            m_texts[slot]->hide();
            m_spliters[slot]->hide();
        }
    }

    void setSelected(bool selected) {
        look(selected ? "row_selected" : m_odd ? "row_alt" : "row");
        for (ui_text* text : m_texts) text->setScrolling(selected);
    }

private:
    void addSlot() {
        m_texts.push_back(&add<ui_text>("cell" + std::to_string(m_texts.size()), 0).dock(Align::Left));
        m_texts.back()->label().fontSize(style::kSmallText);
        m_spliters.push_back(&add("spliter").dock(Align::Left, 1.5f).background(style::kInk.withAlpha(0.1f)));
    }

    bool m_odd;
    std::vector<ui_text*> m_texts;
    std::vector<Widget*> m_spliters;
};

ListView::ListView(const listv3_celllist& model, const std::vector<int>& selection, float width,
                   int rowsInView)
    : Widget("table"), m_model(model), m_selection(selection), m_width(width - kBarThickness - kBarGap) {
    const float rowsHeight = static_cast<float>(rowsInView) * kRowHeight;
    size(width, kHeaderHeight + rowsHeight);
    m_header = &add("header").dock(Align::Top, kHeaderHeight).background("list_header");

    Widget& rows =
        addColumn("rows").at(Align::BottomLeft).size(m_width, rowsHeight).background("board_inset");
    for (int i = 0; i < rowsInView; ++i) {
        m_ui_cells.push_back(&rows.add<ui_listv3_cell>(i));
        m_ui_cells.back()->onClick([this, i] { onRowClicked(m_model.GetOrgIdx(m_row_idx + i)); });
    }
    rows.on(Gesture::BeginDrag, [this](const GestureEvent&) { m_dragged = 0; });
    rows.on(Gesture::Drag, [this](const GestureEvent& drag) { dragBy(drag.delta.y); });
    on(Gesture::Wheel,
       [this](const GestureEvent& turn) { dragBy(-turn.wheel * kRowsPerNotch * kRowHeight); });

    m_scrollbar_v = &add<Scrollbar>("rows_bar").at(Align::BottomRight).size(kBarThickness, rowsHeight);
    // The top row is the one that the bar's value reaches, with any part of a row dropped.
    m_scrollbar_v->onChange([this](float at) {
        RefreshScrollview(m_tab_idx, toInt(at * static_cast<float>(lastTopRow())), m_col_idx);
    });
    m_slider_h = &add<Scrollbar>("columns_bar", Axis::Horizontal).size(m_width, kBarThickness);
    m_slider_h->at(Align::BottomLeft, 0, -kBarThickness);
    m_slider_h->onChange(
        [this](float at) { RefreshScrollview(m_tab_idx, m_row_idx, stepAt(at, m_mostSkipped)); });
}

void ListView::RefreshScrollview(int tab, int row, int col) {
    m_tab_idx = tab;
    const auto own = std::ranges::count(m_model.m_title, tab, &listv3_atom::m_tabid);
    m_col_idx = std::clamp(col, 0, std::max(static_cast<int>(own) - 1, 0));
    m_row_idx = std::clamp(row, 0, lastTopRow());
    placeColumns();

    const int rowsInView = static_cast<int>(m_ui_cells.size());
    m_scrollbar_v->handleSize(fractionOf(rowsInView, rowsInView + lastTopRow()));
    m_scrollbar_v->setValueSilently(fractionOf(m_row_idx, lastTopRow()));
    m_slider_h->handleSize(fractionOf(1, m_mostSkipped + 1)).visible(m_mostSkipped > 0);
    m_slider_h->setValueSilently(fractionOf(m_col_idx, m_mostSkipped));

    fillHeader();
    fillRows();
    RefreshUISelected();
}

void ListView::RefreshUISelected() {
    for (int position = m_row_idx; ui_listv3_cell * row : m_ui_cells) {
        if (position == m_model.rowCount()) break;
        row->setSelected(std::ranges::count(m_selection, m_model.GetOrgIdx(position++)) > 0);
    }
}

// Columns are shown at their widths from the left, after the first `m_col_idx` of the tab's own, until
// one does not fit. The slider reaches one column past those shown, so each step along it shows the next.
void ListView::placeColumns() {
    m_slots.clear();
    const std::vector<float> widths = columnWidths(m_model, m_tab_idx, m_width);
    float x = 0;
    int skipped = 0;
    int walked = 0;  // of the tab's own columns
    int shown = 0;
    for (int column = 0; column < std::ssize(m_model.m_title); ++column) {
        const listv3_atom& head = m_model.m_title[column];
        const bool own = head.m_tabid == m_tab_idx;
        if (!own && head.m_tabid != listv3_atom::kEveryTab) continue;
        if (own) ++walked;
        if (own && skipped < m_col_idx) {
            ++skipped;
            continue;
        }
        const float width = fillsRow(head) ? m_width - x : widths[column];
        if (x + width > m_width + kSlack) break;
        m_slots.push_back({column, x, width});
        if (own) ++shown;
        x += width;
    }
    m_mostSkipped = std::max(walked - shown, 0);
}

// Each head has a rule at its right, as the cells below have, so that a head set to the right does not seem
// to run on into the next.
void ListView::fillHeader() {
    while (m_heads.size() < m_slots.size()) {
        const std::size_t slot = m_heads.size();
        Label& head = m_header->add<Label>("head" + std::to_string(slot)).dock(Align::Left);
        head.fontSize(style::kSmallText);  // every head in one size
        if (slot > 0)
            head.onClick([this, slot] {
                if (onHeadClicked) onHeadClicked(m_slots[slot].column);
            });
        m_heads.push_back(&head);
        m_headRules.push_back(
            &m_header->add("rule").dock(Align::Left, 1.5f).background(kHeadRule).passThrough());
    }
    for (std::size_t i = 0; i < m_heads.size(); ++i) {
        Label& label = *m_heads[i];
        const bool shown = i < m_slots.size();
        label.visible(shown);
        m_headRules[i]->visible(shown);
        if (!shown) continue;
        const Slot& slot = m_slots[i];
        const listv3_atom& head = m_model.m_title[slot.column];
        label.width(slot.width).position(slot.x, 0).align(alignOf(head.m_aligh));
        label.color(headColor(slot.column == sortedColumn ? sortMode : SORT_METHO::BY_ORG));
        UITextTranslate::ResetTextAttrForFix(label, head.m_text);
        label.padding(headPadding(label, head.m_aligh, slot.x, slot.width));
        m_headRules[i]->position(slot.x + slot.width, 0);
    }
}

void ListView::fillRows() {
    for (int position = m_row_idx; ui_listv3_cell * widget : m_ui_cells) {
        widget->visible(position < m_model.rowCount());
        if (position == m_model.rowCount()) continue;
        const int row = m_model.GetOrgIdx(position++);
        for (std::size_t i = 0; const Slot& slot : m_slots) {
            widget->SetCell(i++, m_model.cellAt(row, slot.column).m_text,
                            m_model.m_title[slot.column].m_aligh, slot.x, slot.width);
        }
        widget->hideSlotsFrom(m_slots.size());
    }
}

void ListView::dragBy(float distance) {
    m_dragged += distance;
    const int rows = toInt(m_dragged / kRowHeight);
    if (rows == 0) return;  // small moves add up
    m_dragged = 0;          // the rest of a row is dropped, and the next rows are counted from here
    RefreshScrollview(m_tab_idx, m_row_idx + rows, m_col_idx);
}

int ListView::lastTopRow() const {
    return std::max(m_model.rowCount() - static_cast<int>(m_ui_cells.size()), 0);
}
