/*
 * Gathers the translated texts of the sources under their Chinese wording and writes them out as
 * JSON. Phrasebook::add keeps two tables with the same keys, the translations and the place where
 * each text first appeared, so that a conflict can name both sources.
 */
#include "pack/phrasebook.h"

#include "base/json_fields.h"
#include "base/translate.h"

namespace pack {
namespace {

constexpr const char* kLanguages[] = {LANG::ZHS, LANG::EN, LANG::JPN, LANG::KOR};

std::string placeOf(const SourceLine& where) {
    if (where.file.empty()) return "another source";
    return where.line > 0 ? where.file + ":" + std::to_string(where.line) : where.file;
}

}  // namespace

LanguageTexts namesOf(const CsvRow& row) {
    LanguageTexts names;
    for (const char* language : kLanguages) names.set(language, row.text(language));
    return names;
}

LanguageTexts detailsOf(const CsvRow& row) {
    LanguageTexts details;
    for (const char* language : kLanguages)
        details.set(language, row.text(std::string("detail_") + language));
    return details;
}

// Returns the Chinese text, by which the caller can refer to the phrase. Adding the same
// translations again changes nothing.
std::string Phrasebook::add(const LanguageTexts& texts, const SourceLine& where) {
    const std::string& chinese = texts.at(LANG::ZHS);
    LanguageTexts* known = m_phrases.find(chinese);
    if (!known) {
        m_phrases.set(chinese, texts);
        m_origins.set(chinese, where);
        return chinese;
    }
    // A known phrase only gains the languages that it lacks; a translation that differs from the
    // stored one is an error.
    for (const auto& [language, text] : texts) {
        const std::string* before = known->find(language);
        if (!before) known->set(language, text);
        else if (*before != text)
            (where.file.empty() ? m_origins.at(chinese) : where)
                .fail("'" + chinese + "' is '" + *before + "' in " + placeOf(m_origins.at(chinese)) +
                      " but '" + text + "' here: one Chinese text has one translation");
    }
    return chinese;
}

std::string Phrasebook::toJson() const { return toJsonText(m_phrases); }

}  // namespace pack
