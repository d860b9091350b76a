/*
 * Keeps one program-wide list of forbidden words and tests or masks text against it. The list must
 * be filled by LoadInvalidWord or setInvalidWords first; until then no word is ever found. Each
 * filling replaces the previous list.
 */
#include "state/text/word_filter.h"

#include <algorithm>

#include "base/codec.h"
#include "base/json.h"
#include "base/resources.h"
#include "base/strings.h"
#include "base/unicode.h"

namespace Datacenter {
namespace {

std::vector<std::string> m_invalid_words;

}  // namespace

void LoadInvalidWord() {
    const std::optional<std::string> json = Resources::read("database/invalidword");
    // Without the resource the list ends up empty, which turns the filter off.
    const std::string words = json ? Misc::Base64Decode(Json::parse(*json)["data"].asString()) : "";
    setInvalidWords(Strings::split(words, '|'));
}

void setInvalidWords(std::vector<std::string> words) {
    // An empty word is found in any text, so one left in the list would make every check succeed.
    std::erase(words, "");
    m_invalid_words = std::move(words);
}

const std::vector<std::string>& invalidWords() { return m_invalid_words; }

bool InvalidWordCheck(std::string_view text) {
    return std::ranges::any_of(m_invalid_words,
                               [=](const std::string& word) { return text.find(word) != text.npos; });
}

// Searches the untouched text and masks a copy, so overlapping words are both found: "ab" and "bc"
// turn "abc" into "***". UTF-32 gives one star for each code point.
std::string InvalidWordCheckAndReplase(std::string_view text) {
    const std::u32string plain = Unicode::toUtf32(text);
    std::u32string masked = plain;
    for (const std::string& listed : m_invalid_words) {
        const std::u32string word = Unicode::toUtf32(listed);
        // Advancing by one instead of the word's length also catches a word that overlaps itself,
        // such as "aa" in "aaa".
        for (size_t at = plain.find(word); at != plain.npos; at = plain.find(word, at + 1)) {
            masked.replace(at, word.size(), word.size(), U'*');
        }
    }
    return Unicode::toUtf8(masked);
}

// One hit masks the entire text. Stars are counted in UTF-16 units, so a character outside the
// basic plane yields two.
std::string InvalidWordCheckAndReplase2(std::string_view text) {
    return InvalidWordCheck(text) ? std::string(Unicode::toUtf16(text).size(), '*') : std::string(text);
}

}  // namespace Datacenter
