// Reading the line-based text files that all art is written in.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct SourceLine {
    std::string text;
    std::string place;  // "file:line", for error messages
};

/// The lines of a file without blank lines and comments (lines that start with '#'). Throws if unreadable.
std::vector<SourceLine> readLines(const std::filesystem::path& file);

/// The fields between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> words(std::string_view text);

/// Throws unless the whole text is a number.
double number(std::string_view text);

}  // namespace art
