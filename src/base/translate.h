// The text table: every text that the game shows, by key, in the language chosen for the process.
#pragma once

#include <string>
#include <string_view>

#include "base/format.h"

namespace LANG {

inline constexpr char ZHS[] = "zh";  // the fallback of every lookup
inline constexpr char ZHT[] = "zht";
inline constexpr char EN[] = "en";
inline constexpr char JPN[] = "jp";
inline constexpr char KOR[] = "kr";
inline constexpr char UNKNOWN[] = "unknown";  // the setting before a language was chosen

}  // namespace LANG

namespace Translate {

const std::string& Language();
void setLanguage(std::string language);

/// Loads "database/language". Without a table, every lookup gives its key. The names and descriptions of the
/// built-in rules and places join it under their Chinese texts, so `Str(skill.name)` is in the player's
/// language.
void LoadLanguage();
/// Takes the table from a JSON text; anything but an object leaves none.
void setTable(std::string_view json);

/// The text of a key, or the key itself when it has none. Of alternatives separated by "|", one at random.
std::string Str(std::string_view id);

/// Throws FormatError when the text names an argument that is not given.
std::string StrFormat(std::string_view id, const auto&... args) { return strFormat(Str(id), args...); }

}  // namespace Translate
