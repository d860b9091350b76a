/*
 * Reads source files, splits them into lines worth parsing, and builds the errors that point into
 * them. The numbers that meaningfulLines gives are those of the file itself, so they fit a
 * SourceLine as they are.
 */
#include "pack/source_error.h"

#include <fstream>
#include <sstream>

namespace pack {
namespace {

std::string placeOf(const SourceLine& where) {
    return where.line > 0 ? where.file + ":" + std::to_string(where.line) : where.file;
}

}  // namespace

void SourceLine::fail(const std::string& reason) const { throw SourceError(*this, reason); }

SourceError::SourceError(const SourceLine& where, const std::string& reason)
    : std::runtime_error(placeOf(where) + ": " + reason) {}

std::string readSource(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on every platform, so a '\r' may remain at the end
    // of a line.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) SourceLine{file.string()}.fail("cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::vector<NumberedLine> meaningfulLines(const std::string& text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // spreadsheets put one before UTF-8
    // Left in place, the mark would hide a '#' at the start of the first line.
    std::istringstream stream(text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
    std::vector<NumberedLine> lines;
    std::string line;
    // Skipped lines are counted too: in "# x", an empty line and "a", the last is number 3.
    for (int number = 1; std::getline(stream, line); ++number) {
        if (line.ends_with('\r')) line.pop_back();
        if (!line.empty() && !line.starts_with('#')) lines.push_back({number, line});
    }
    return lines;
}

}  // namespace pack
