// The translations of the names and descriptions in the database. Most records hold such a text in Chinese
// only, so the others go into "database/phrases", which joins the text table with the Chinese text as its
// key.
#pragma once

#include <string>

#include "base/table.h"
#include "pack/csv.h"
#include "pack/source_error.h"
#include "state/records/names.h"

namespace pack {

// The columns zh, en, jp and kr.
LanguageTexts namesOf(const CsvRow& row);
// The columns detail_zh, detail_en, detail_jp and detail_kr.
LanguageTexts detailsOf(const CsvRow& row);

class Phrasebook {
public:
    // Returns the Chinese text, for the record. One Chinese text has one translation: a text met before must
    // agree with it in every language that both give, and `where` is refused otherwise. Languages that only
    // one of the two gives are joined.
    std::string add(const LanguageTexts& texts, const SourceLine& where = {});

    const Table<std::string, LanguageTexts>& phrases() const { return m_phrases; }
    std::string toJson() const;

private:
    Table<std::string, LanguageTexts> m_phrases;
    Table<std::string, SourceLine> m_origins;  // where each text was met first
};

}  // namespace pack
