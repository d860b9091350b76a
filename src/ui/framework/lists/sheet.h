// The plan of a table: its tabs and columns, each column with the way to make its cell from a record. Header
// and rows come from this one plan, so they cannot disagree.
#pragma once

#include <ranges>
#include <stdexcept>
#include <string_view>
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
        std::string_view column;
        return row(record, column);
    }

    /// Why a row could not be made: what went wrong, and under which head.
    struct Failure {
        std::string what;
        std::string column;
    };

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

    /// From pointers to records, leaving out each one that is null or whose row fails, after telling
    /// `report(entry, failure)`. The table knows which entry each row was made from.
    listv3_celllist fillLeavingOut(const std::ranges::range auto& entries, auto report) const {
        listv3_celllist table = header();
        int index = 0;
        for (const auto& entry : entries) {
            std::string_view column;
            try {
                if (!entry) throw std::invalid_argument("no record");
                table.m_celllist.push_back(row(*entry, column));
                table.m_entry_idx.push_back(index);
            } catch (const std::exception& error) {
                report(entry, Failure{error.what(), Translate::Str(column)});
            }
            ++index;
        }
        if (std::ssize(table.m_entry_idx) == index) table.m_entry_idx.clear();
        table.CopyIdx();
        return table;
    }

private:
    /// `column` is left at the head of the cell being made, should it fail.
    ListRow row(const Record& record, std::string_view& column) const {
        ListRow cells;
        const auto add = [&](const Column<Record>& each) {
            column = each.title;
            cells.push_back(each.cell(record));
        };
        for (const Column<Record>& each : frozen) add(each);
        for (const Tab<Record>& tab : tabs) {
            for (const Column<Record>& each : tab.columns) add(each);
        }
        return cells;
    }

    static ListRow headsOf(const std::vector<Column<Record>>& columns, int tab) {
        ListRow heads;
        for (const Column<Record>& column : columns)
            heads.push_back(
                listv3_atom::Create(tab, Translate::Str(column.title), column.width, column.align));
        return heads;
    }
};

}  // namespace ui_listv3_helper
