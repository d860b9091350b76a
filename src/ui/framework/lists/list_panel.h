// The panel that shows every table of the game, to be looked at or picked from.
#pragma once

#include <optional>
#include <vector>

#include "ui/framework/dialog.h"
#include "ui/framework/lists/list_model.h"

class ListView;
class ui_tab;

class ui_listv3 : public Dialog {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::List};
    using SelectedChange = std::function<void(const std::vector<int>&)>;

    ui_listv3();

    /// Does not wait: poll the result flags, or set `OnSelected`.
    void open(ListV3Param param);
    /// Waits. Gives the selection as indices of the entries that the rows were made from, or nothing when
    /// the player went back.
    std::optional<std::vector<int>> pick(ListV3Param param);

    /// Indices of the rows as they were given, in the order in which they were clicked.
    const std::vector<int>& SelectedCell() const { return m_selected_idx; }
    void SelectAll();

    /// For a screen that adds buttons of its own.
    using Dialog::footer;

    int LastClicked = -1;  // a row's index
    bool CellClicked = false;
    SelectedChange OnSelectedChange;  // by a click on a row
    SelectedChange OnSelected;        // by OK

private:
    void onOk() override;
    void OnCellClicked(int row);
    bool toggleSingle(int row);
    bool toggleOneOfMany(int row);
    void sortBy(int column);
    void showDetail();
    void showTabs();

    bool canBeConfirmed() const;
    void refreshSelection();
    void RefreshUIYesNo();
    void RefreshDetail();

    ListV3Param m_param;
    std::vector<int> m_selected_idx;
    ui_tab* m_ui_tabs;
    ListView* m_view;
    engine::Button* m_detail;
    engine::Button* m_all;
    engine::Label* m_txt_select_num;
};

/// Asks on the scene's list panel, and waits.
std::optional<std::vector<int>> pick(ListV3Param param);

/// The same, giving the records in place of their indices. `records` are those the rows were built from.
template <class Record>
std::optional<std::vector<Record>> pickFrom(const std::vector<Record>& records, ListV3Param param) {
    const std::optional<std::vector<int>> rows = pick(std::move(param));
    if (!rows) return std::nullopt;
    std::vector<Record> picked;
    for (int row : *rows) picked.push_back(records.at(row));
    return picked;
}

/// Exactly one of the records, whatever limits `param` names.
template <class Record>
std::optional<Record> pickOneFrom(const std::vector<Record>& records, ListV3Param param) {
    param.min_select = param.max_select = 1;
    const auto picked = pickFrom(records, std::move(param));
    return picked ? std::optional(picked->front()) : std::nullopt;
}
