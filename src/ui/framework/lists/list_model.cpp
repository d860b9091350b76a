#include "ui/framework/lists/list_model.h"

#include <algorithm>
#include <locale>
#include <numeric>
#include <optional>

#include "base/log.h"
#include "base/strings.h"

namespace {

/// What the comparison of two cells needs, worked out once per cell.
struct SortKey {
    std::optional<long long> key;     // the cell's own
    std::optional<long long> number;  // its text, when that is a whole number
    std::string text;                 // collated
};

std::locale playersLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {  // the environment names one that is not installed
        return std::locale::classic();
    }
}

std::string collated(const std::string& text) {
    static const std::locale locale = playersLocale();
    return std::use_facet<std::collate<char>>(locale).transform(text.data(), text.data() + text.size());
}

SortKey sortKeyOf(const listv3_atom& cell) {
    std::optional<long long> key;
    if (cell.m_num != listv3_atom::kNoKey) key = cell.m_num;
    std::optional<long long> number;
    if (const std::optional<int> parsed = listv3_celllist::isNumberic(cell.m_text)) number = *parsed;
    return {key, number, collated(cell.m_text)};
}

// Two keys, or else two numbers, go by the mode; any other pair goes by the text, ascending in either mode.
bool comesBefore(const SortKey& a, const SortKey& b, bool falling) {
    const auto byNumber = [falling](long long x, long long y) { return falling ? x > y : x < y; };
    if (a.key && b.key) return byNumber(*a.key, *b.key);
    if (a.number && b.number) return byNumber(*a.number, *b.number);
    return a.text < b.text;
}

// The rule above is not always transitive (a key may outrank a text that outranks a number), which the
// standard sorts do not allow. Insertion never reads outside the list and leaves equal cells in place.
template <class Before>
void insertionSort(std::vector<int>& order, Before before) {
    for (std::size_t i = 1; i < order.size(); ++i) {
        const int row = order[i];
        std::size_t j = i;
        for (; j > 0 && before(row, order[j - 1]); --j) order[j] = order[j - 1];
        order[j] = row;
    }
}

}  // namespace

listv3_atom listv3_atom::Create(int tabid, std::string text, float width, ALIGN align) {
    listv3_atom head(std::move(text));
    head.m_tabid = tabid;
    head.m_width = width;
    head.m_aligh = align;
    return head;
}

const listv3_atom& listv3_celllist::cellAt(int row, int column) const {
    static const listv3_atom empty;
    const ListRow& cells = m_celllist.at(row);
    return column < std::ssize(cells) ? cells[column] : empty;
}

int listv3_celllist::entryOf(int row) const { return m_entry_idx.empty() ? row : m_entry_idx.at(row); }

int listv3_celllist::rowOf(int entry) const {
    if (m_entry_idx.empty()) return entry;
    const auto found = std::ranges::find(m_entry_idx, entry);
    return found == m_entry_idx.end() ? -1 : static_cast<int>(found - m_entry_idx.begin());
}

void listv3_celllist::Clear() {
    m_celllist.clear();
    m_celllist_idx.clear();
    m_entry_idx.clear();
}

void listv3_celllist::CopyIdx() {
    m_celllist_idx.resize(m_celllist.size());
    std::iota(m_celllist_idx.begin(), m_celllist_idx.end(), 0);
}

void listv3_celllist::SortBy(int idx, SORT_METHO sm) {
    if (idx < 0 || idx >= std::ssize(m_title))
        return Log::error("idx:{0} out of count {1}", idx, m_title.size());
    CopyIdx();
    if (sm == SORT_METHO::BY_ORG) return;
    std::vector<SortKey> keys;
    keys.reserve(m_celllist_idx.size());
    for (int row : m_celllist_idx) keys.push_back(sortKeyOf(cellAt(row, idx)));
    const bool falling = sm == SORT_METHO::SET;
    insertionSort(m_celllist_idx, [&](int a, int b) { return comesBefore(keys[a], keys[b], falling); });
}

std::optional<int> listv3_celllist::isNumberic(std::string_view message) {
    return Strings::parseInt(message);
}

namespace ui_listv3_helper {

listv3_celllist copyCelllist(const listv3_celllist& celllist) {
    listv3_celllist copy;
    copy.m_tabs = celllist.m_tabs;
    copy.m_title = celllist.m_title;
    copy.OnDetail = celllist.OnDetail;
    return copy;
}

listv3_celllist appendCelllist(const listv3_celllist& celllist, const std::vector<std::string>& tabs,
                               ListRow cells) {
    listv3_celllist wider = copyCelllist(celllist);
    for (listv3_atom& cell : cells) {
        cell.m_tabid += static_cast<int>(celllist.m_tabs.size());
        wider.m_title.push_back(std::move(cell));
    }
    wider.m_tabs.insert(wider.m_tabs.end(), tabs.begin(), tabs.end());
    return wider;
}

}  // namespace ui_listv3_helper
