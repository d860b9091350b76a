// The plan of a table: its tabs and columns, each column with the way to make its cell from a record. Header
// and rows come from this one plan, so they cannot disagree.
#pragma once

#include <ranges>
#include <type_traits>

#include "base/log.h"
#include "base/translate.h"
#include "ui/framework/lists/list_model.h"

namespace ui_listv3_helper {

inline constexpr ALIGN L = ALIGN::LEFT, R = ALIGN::RIGHT, M = ALIGN::MID;
inline constexpr float kRest = listv3_atom::kRest;

/// Titles, tab names and the text of a missing row are text keys, or stored names of records.
template <class Record>
struct Column {
    std::string title;
    float width;
    ALIGN align;
    std::function<listv3_atom(const Record&)> cell;

    /// The same cells under another head.
    Column as(const char* otherTitle, float otherWidth, ALIGN otherAlign) const {
        return {otherTitle, otherWidth, otherAlign, cell};
    }
};

template <class Record>
struct Tab {
    std::string name;
    std::vector<Column<Record>> columns;
};

template <class Record>
struct Sheet {
    std::vector<Column<Record>> frozen;  // shown on every tab
    std::vector<Tab<Record>> tabs;

    Sheet with(Tab<Record> tab) const {
        Sheet wider = *this;
        wider.tabs.push_back(std::move(tab));
        return wider;
    }

    /// The table without rows.
    listv3_celllist header() const {
        listv3_celllist table;
        table.m_title = headsOf(frozen, listv3_atom::kEveryTab);
        for (const Tab<Record>& tab : tabs)
            table = appendCelllist(table, {Translate::Str(tab.name)}, headsOf(tab.columns, 0));
        return table;
    }

    ListRow row(const Record& record) const {
        ListRow cells;
        for (const Column<Record>& column : frozen) cells.push_back(column.cell(record));
        for (const Tab<Record>& tab : tabs) {
            for (const Column<Record>& column : tab.columns) cells.push_back(column.cell(record));
        }
        return cells;
    }

    /// From records or pointers to them. One that is null, or whose row fails, keeps its place as a row that
    /// only says `missing`.
    listv3_celllist fill(const std::ranges::range auto& entries, const char* missing = "?") const {
        listv3_celllist table = header();
        for (const auto& entry : entries) {
            ListRow cells{Translate::Str(missing)};
            try {
                if constexpr (!std::is_pointer_v<std::remove_cvref_t<decltype(entry)>>) cells = row(entry);
                else if (entry) cells = row(*entry);
            } catch (const std::exception& error) {
                Log::warning(error.what());
            }
            cells.resize(table.m_title.size());
            table.m_celllist.push_back(std::move(cells));
        }
        table.CopyIdx();
        return table;
    }

private:
    static ListRow headsOf(const std::vector<Column<Record>>& columns, int tab) {
        ListRow heads;
        for (const Column<Record>& column : columns)
            heads.push_back(
                listv3_atom::Create(tab, Translate::Str(column.title), column.width, column.align));
        return heads;
    }
};

}  // namespace ui_listv3_helper
