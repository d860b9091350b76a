/*
 * Cuts text files into lines, fields and numbers for the parsers. readLines pairs each kept line
 * with its place, so that parsers can name the spot in their errors.
 */
#include "art/ink/source.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace art {

std::vector<SourceLine> readLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<SourceLine> lines;
    std::string text;
    for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
        // Skipped lines still count in lineNumber, so places match the file. Only spaces are
        // stripped, and only in front.
        const size_t start = text.find_first_not_of(' ');
        if (start == std::string::npos || text[start] == '#') continue;
        lines.push_back({text.substr(start), file.string() + ":" + std::to_string(lineNumber)});
    }
    return lines;
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starting with one field means that empty text yields one empty field, and "1,,2" yields
    // three.
    std::vector<std::string> fields(1);
    for (const char c : text) {
        if (c == separator) fields.emplace_back();
        else fields.back() += c;
    }
    return fields;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> fields = split(text, ' ');
    std::erase(fields, "");
    return fields;
}

double number(std::string_view text) {
    double value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars ignores the locale and accepts neither a leading '+' nor spaces. Comparing `end`
    // turns away "12px", of which it would read just the 12.
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) throw std::runtime_error("not a number: " + std::string(text));
    return value;
}

}  // namespace art
