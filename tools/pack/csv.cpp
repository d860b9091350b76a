/*
 * Turns comma-separated text into rows whose cells are looked up by column name and checked as
 * they are read. The first meaningful line becomes the header, which all rows share, and each
 * later line becomes a row that remembers its file and line number. The typed accessors fetch a
 * cell, convert it and, when it does not fit, fail through that remembered place.
 */
#include "pack/csv.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <sstream>

#include <fmt/format.h>

namespace pack {
namespace {

std::vector<std::string> splitCells(const std::string& line, const SourceLine& where) {
    // Starting with one cell means that a line has one cell more than it has separating commas:
    // "a,,b" gives three, the middle one empty.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A doubled quotation mark inside quotes stands for one, and i++ skips the second. At the
        // last character line[i + 1] is the string's terminating null, which is allowed to be
        // read. So "say ""hi"", now",5 gives the cells say "hi", now and 5.
        if (c == '"' && quoted && line[i + 1] == '"') cells.back() += line[i++];
        else if (c == '"' && (quoted || cells.back().empty())) quoted = !quoted;
        else if (c == ',' && !quoted) cells.emplace_back();
        else cells.back() += c;
    }
    if (quoted) where.fail("a quotation mark is not closed");
    return cells;
}

template <class Number>
std::optional<Number> numberWithin(std::string_view word, Number lowest, Number highest) {
    Number value{};
    const char* begin = word.data();
    const char* end = begin + word.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The whole word must be used up, so "12x" is refused, as are an empty word and a number too
    // large for the type. A NaN fails the comparisons.
    if (error == std::errc() && stop == end && value >= lowest && value <= highest) return value;
    return std::nullopt;
}

}  // namespace

CsvRow::CsvRow(SourceLine where, std::shared_ptr<const std::vector<std::string>> columns,
               std::vector<std::string> cells)
    : where_(std::move(where)), columns_(std::move(columns)), cells_(std::move(cells)) {
    // With equal counts, an index found in the header is valid for the cells too, which cell()
    // relies on.
    if (cells_.size() != columns_->size())
        fail(fmt::format("{} cells under a header of {}", cells_.size(), columns_->size()));
}

const std::string& CsvRow::cell(std::string_view column) const {
    const auto found = std::ranges::find(*columns_, column);
    if (found == columns_->end()) fail(fmt::format("the table has no column '{}'", column));
    return cells_[static_cast<size_t>(found - columns_->begin())];
}

const std::string& CsvRow::text(std::string_view column) const {
    const std::string& value = cell(column);
    if (value.empty()) fail(fmt::format("{} is empty", column));
    return value;
}

std::vector<std::string> CsvRow::words(std::string_view column) const {
    std::istringstream stream(cell(column));
    // Runs of blanks count as one gap, and an empty cell gives an empty list, not an error.
    return {std::istream_iterator<std::string>(stream), {}};
}

int CsvRow::integer(std::string_view column, int lowest, int highest) const {
    return toInteger(column, cell(column), lowest, highest);
}

float CsvRow::decimal(std::string_view column, float lowest, float highest) const {
    return toDecimal(column, cell(column), lowest, highest);
}

bool CsvRow::flag(std::string_view column) const {
    return choice<bool>(column, {{"yes", true}, {"no", false}});
}

int CsvRow::toInteger(std::string_view column, std::string_view word, int lowest, int highest) const {
    if (const auto value = numberWithin(word, lowest, highest)) return *value;
    fail(fmt::format("{} must be a whole number from {} to {}, not '{}'", column, lowest, highest, word));
}

float CsvRow::toDecimal(std::string_view column, std::string_view word, float lowest, float highest) const {
    if (const auto value = numberWithin(word, lowest, highest)) return *value;
    fail(fmt::format("{} must be a number from {} to {}, not '{}'", column, lowest, highest, word));
}

void CsvRow::failUnknown(std::string_view column, std::string_view word) const {
    fail(fmt::format("{}: '{}' is not known", column, word));
}

std::uint32_t colorOf(const CsvRow& row) {
    const std::string& digits = row.cell("colour");
    std::uint32_t rgb = 0;
    const char* end = digits.data() + digits.size();
    // The length is checked as well as the end, since from_chars alone would accept fewer digits.
    if (digits.size() != 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end)
        row.fail("colour must be six hexadecimal digits");
    // Full opacity goes into the lowest byte: "ff8000" becomes 0xFF8000FF.
    return rgb << 8 | 0xFF;
}

std::vector<CsvRow> readCsv(const std::filesystem::path& file) {
    return parseCsv(file.string(), readSource(file));
}

std::vector<CsvRow> parseCsv(const std::string& file, const std::string& text) {
    // Null until the header has been read, which is how the loop tells the header from a record.
    // The rows share ownership, so they stay valid after this function returns.
    std::shared_ptr<const std::vector<std::string>> columns;
    std::vector<CsvRow> rows;
    for (const NumberedLine& line : meaningfulLines(text)) {
        const SourceLine where{file, line.number};
        std::vector<std::string> cells = splitCells(line.text, where);
        if (columns) rows.emplace_back(where, columns, std::move(cells));
        else columns = std::make_shared<const std::vector<std::string>>(std::move(cells));
    }
    // Fails only when there is no meaningful line at all; a header alone gives an empty list.
    if (!columns) SourceLine{file}.fail("has no header line");
    return rows;
}

}  // namespace pack
