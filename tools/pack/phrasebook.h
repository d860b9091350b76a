// The translations of the names and descriptions in the database. Most records hold such a text in Chinese
// only, so the others go into "database/phrases", which joins the text table with the Chinese text as its
// key.
#pragma once

#include <string>

#include "base/table.h"
#include "pack/csv.h"
#include "state/records/names.h"

namespace pack {

// The columns zh, en, jp and kr.
LanguageTexts namesOf(const CsvRow& row);
// The columns detail_zh and detail_en.
LanguageTexts detailsOf(const CsvRow& row);

class Phrasebook {
public:
    // Returns the Chinese text, for the record. Of two translations of one text the first is kept.
    std::string add(const LanguageTexts& texts);

    std::string toJson() const;

private:
    Table<std::string, LanguageTexts> m_phrases;
};

}  // namespace pack
