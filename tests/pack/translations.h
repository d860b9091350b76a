// What a player of any language would find untranslated in a table of texts, so that tests of names,
// descriptions and scenario texts all hold them to the same rule.
#pragma once

#include <string>
#include <vector>

#include "base/table.h"
#include "state/records/names.h"

namespace pack {

// One line for each text, by its key (the Chinese text of the database's phrases), that lacks a form in
// "zh", "en", "jp" or "kr", or whose placeholders ("{0}", "{1:>3}") differ from those of the Chinese.
std::vector<std::string> translationFaults(const Table<std::string, LanguageTexts>& texts);

}  // namespace pack
