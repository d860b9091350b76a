#include "pack/phrasebook.h"

#include "base/json_fields.h"
#include "base/translate.h"

namespace pack {

LanguageTexts namesOf(const CsvRow& row) {
    LanguageTexts names;
    for (const char* language : {LANG::ZHS, LANG::EN, LANG::JPN, LANG::KOR})
        names.set(language, row.text(language));
    return names;
}

LanguageTexts detailsOf(const CsvRow& row) {
    return {{LANG::ZHS, row.text("detail_zh")}, {LANG::EN, row.text("detail_en")}};
}

std::string Phrasebook::add(const LanguageTexts& texts) {
    const std::string& chinese = texts.at(LANG::ZHS);
    if (!m_phrases.contains(chinese)) m_phrases.set(chinese, texts);
    return chinese;
}

std::string Phrasebook::toJson() const { return toJsonText(m_phrases); }

}  // namespace pack
