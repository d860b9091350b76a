// What the list panel shows: tabs, a header, rows of cells, and the order in which the rows are sorted.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ui_listv3;

enum class ALIGN { LEFT, RIGHT, MID, DEFAULT = LEFT };

/// A cell of a row, which has only a text and a sort key, or the head of a column.
struct listv3_atom {
    static constexpr int kEveryTab = -1;
    static constexpr int kNoKey = -1;
    static constexpr float kRest = -1;

    listv3_atom(std::string text = {}, int num = kNoKey) : m_text(std::move(text)), m_num(num) {}
    listv3_atom(const char* text) : m_text(text) {}
    listv3_atom(int number) : m_text(std::to_string(number)), m_num(number) {}

    /// The head of a column. One of `kEveryTab` is never scrolled away; one of width `kRest` fills the row.
    static listv3_atom Create(int tabid, std::string text, float width, ALIGN align);

    std::string m_text;
    int m_num = kNoKey;
    int m_tabid = kEveryTab;
    float m_width = 0;
    ALIGN m_aligh = ALIGN::LEFT;
};

using ListRow = std::vector<listv3_atom>;

struct listv3_celllist {
    enum class SORT_METHO { BY_ORG, RAISE, SET };

    std::vector<std::string> m_tabs;
    ListRow m_title;
    std::vector<ListRow> m_celllist;
    std::vector<int> m_celllist_idx;  // the rows' indices, in the order shown
    std::vector<int> OrgData;         // the id of each row's record, for `OnDetail`
    std::vector<int> m_entry_idx;     // the entry each row was made from, when some made none; else empty
    std::function<void(ui_listv3&, const std::vector<int>& ids)> OnDetail;

    int rowCount() const { return static_cast<int>(m_celllist.size()); }
    /// An empty cell where the row is too short.
    const listv3_atom& cellAt(int row, int column) const;
    int GetOrgIdx(int position) const { return m_celllist_idx.at(position); }
    /// The index in the list that the table was made from.
    int entryOf(int row) const;
    /// -1 for an entry that has no row.
    int rowOf(int entry) const;

    void Clear();
    /// Shows the rows in the order in which they were added.
    void CopyIdx();
    /// Numbers come first, rising or falling; then texts, always rising; then empty cells. Equal rows keep
    /// the order in which they were added.
    void SortBy(int idx, SORT_METHO sm);

    static std::optional<int> isNumberic(std::string_view message);
};

struct ListV3Param {
    static constexpr int kLastTab = -1;

    std::string title = "undefined";
    listv3_celllist celllist = {};
    int min_select = 0;
    int max_select = 0;                      ///< 0: a list only to look at.
    std::vector<int> default_selected = {};  ///< Entries of the list that the rows were made from.
    int default_tab_idx = 0;
    bool force_select = false;  ///< No Back, as long as the selection asked for can be made.
    bool sortable = true;
    bool allowedSelectAll = false;
};

namespace ui_listv3_helper {

/// The same tabs, header and detail action, without rows.
listv3_celllist copyCelllist(const listv3_celllist& celllist);
/// Such a copy with more tabs. The new columns number their tabs from the first new one.
listv3_celllist appendCelllist(const listv3_celllist& celllist, const std::vector<std::string>& tabs,
                               ListRow cells);

}  // namespace ui_listv3_helper
