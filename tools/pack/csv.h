// Reads the tables of content/: comma-separated, a header line first, one record a line, '#' lines for
// comments. A cell that holds a comma is put in double quotes, as spreadsheets do. Every accessor refuses a
// bad cell with its file, line and column.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pack/source_error.h"

namespace pack {

class CsvRow {
public:
    CsvRow(SourceLine where, std::shared_ptr<const std::vector<std::string>> columns,
           std::vector<std::string> cells);

    const SourceLine& where() const { return where_; }
    [[noreturn]] void fail(const std::string& reason) const { where_.fail(reason); }

    // The cell as it stands; it may be empty.
    const std::string& cell(std::string_view column) const;
    // A cell that must not be empty.
    const std::string& text(std::string_view column) const;
    // The words of a cell, split at blanks.
    std::vector<std::string> words(std::string_view column) const;

    int integer(std::string_view column, int lowest, int highest) const;
    float decimal(std::string_view column, float lowest, float highest) const;
    // "yes" or "no".
    bool flag(std::string_view column) const;

    // The same checks for one word of a cell.
    int toInteger(std::string_view column, std::string_view word, int lowest, int highest) const;
    float toDecimal(std::string_view column, std::string_view word, float lowest, float highest) const;

    // The value that stands beside `word` in a list of (name, value) pairs.
    template <class Choices>
    auto toChoice(std::string_view column, std::string_view word, const Choices& choices) const {
        for (const auto& [name, value] : choices)
            if (name == word) return value;
        failUnknown(column, word);
    }

    template <class Value>
    Value choice(std::string_view column,
                 std::initializer_list<std::pair<std::string_view, Value>> choices) const {
        return toChoice(column, cell(column), choices);
    }

    [[noreturn]] void failUnknown(std::string_view column, std::string_view word) const;

private:
    SourceLine where_;
    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<std::string> cells_;
};

// The column "colour", six hexadecimal digits, as 0xRRGGBBAA.
std::uint32_t colorOf(const CsvRow& row);

std::vector<CsvRow> readCsv(const std::filesystem::path& file);
// `file` is only the name that errors give.
std::vector<CsvRow> parseCsv(const std::string& file, const std::string& text);

}  // namespace pack
