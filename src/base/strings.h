// Splitting, joining and reading UTF-8 texts, the same in every locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Strings {

/// Empty pieces count, so there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A text that is to be one line, as a title or a name from outside: every line break and other control
/// character (of ASCII, of Latin-1 and the separators of lines and paragraphs) becomes a blank.
std::string oneLine(std::string_view text);

/// Only ASCII letters change.
std::string toLower(std::string text);
std::string toUpper(std::string text);

/// The whole text, but for blanks around it, must be a decimal number that fits.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

}  // namespace Strings
