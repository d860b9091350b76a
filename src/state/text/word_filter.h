// Keeps offensive words out of the names and reports that players type. Without a list, every text is clean.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Datacenter {

/// Reads the built-in list, if there is one.
void LoadInvalidWord();
/// Empty words are dropped.
void setInvalidWords(std::vector<std::string> words);

const std::vector<std::string>& invalidWords();

/// Whether the text holds a listed word, exactly as it is written there.
bool InvalidWordCheck(std::string_view text);
/// Each character of each listed word becomes a star.
std::string InvalidWordCheckAndReplase(std::string_view text);
/// A text that holds a listed word becomes all stars.
std::string InvalidWordCheckAndReplase2(std::string_view text);

}  // namespace Datacenter
