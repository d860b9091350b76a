/*
 * Compares the forms of each text language by language and collects the faults as lines of text
 * instead of stopping at the first.
 */
#include "pack/translations.h"

#include <regex>
#include <set>

#include "base/translate.h"

namespace pack {
namespace {

std::set<std::string> placeholdersOf(const std::string& text) {
    // Captures the number alone, so "{0:>3}" and "{0}" count as the same placeholder. As the
    // numbers go into a set, their order and repetition do not matter either.
    static const std::regex placeholder(R"(\{(\d+)[^{}]*\})");
    std::set<std::string> numbers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it)
        numbers.insert((*it)[1]);
    return numbers;
}

}  // namespace

std::vector<std::string> translationFaults(const Table<std::string, LanguageTexts>& texts) {
    std::vector<std::string> faults;
    for (const auto& [key, forms] : texts) {
        const std::set<std::string> chinese = placeholdersOf(forms.valueOr(LANG::ZHS));
        for (const char* language : {LANG::ZHS, LANG::EN, LANG::JPN, LANG::KOR}) {
            const std::string text = forms.valueOr(language);
            // An absent form and an empty one are reported alike, and the placeholders of such a
            // form are not compared.
            if (text.empty()) faults.push_back(key + ": no " + language + " text");
            else if (placeholdersOf(text) != chinese)
                faults.push_back(key + ": the placeholders of its " + language +
                                 " text differ from the Chinese");
        }
    }
    return faults;
}

}  // namespace pack
