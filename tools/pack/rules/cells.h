// What the readers of the rule tables share: enumerators as cells, and one record for each of them.
#pragma once

#include <filesystem>
#include <string_view>

#include "base/enum_names.h"
#include "base/format.h"
#include "base/table.h"
#include "pack/csv.h"
#include "state/records/const.h"

namespace pack {

template <NamedEnum E>
E toEnum(const CsvRow& row, std::string_view column, std::string_view word) {
    if (const auto value = enumFromName<E>(word)) return *value;
    row.failUnknown(column, word);
}

template <NamedEnum E>
E enumCell(const CsvRow& row, std::string_view column) {
    return toEnum<E>(row, column, row.cell(column));
}

// An empty cell stands for the value 0.
template <NamedEnum E>
E optionalEnumCell(const CsvRow& row, std::string_view column) {
    return row.cell(column).empty() ? E{} : enumCell<E>(row, column);
}

// Reads one record a row, in the file's order. The game looks up every id from `first` to `last` without
// asking whether it exists, so each of them needs exactly one row.
template <class Key, class ReadRow>
auto readRecords(const std::filesystem::path& file, Key first, Key last, ReadRow readRow) {
    Table<Key, std::invoke_result_t<ReadRow, const CsvRow&>> records;
    for (const CsvRow& row : readCsv(file)) {
        auto record = readRow(row);
        const auto key = static_cast<Key>(record.id);
        if (records.contains(key)) row.fail(toText(record.id) + " is listed twice");
        records.set(key, std::move(record));
    }
    using Id = decltype(records.begin()->second.id);
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id)
        if (!records.contains(static_cast<Key>(id)))
            SourceLine{file.string()}.fail(toText(static_cast<Id>(id)) + " is missing");
    return records;
}

}  // namespace pack
