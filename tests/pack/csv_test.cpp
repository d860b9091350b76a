/*
 * Checks the CSV reader from both sides: a well-formed table must come out cell by cell, and a
 * faulty one must end in a SourceError whose whole text, with file, line and reason, is fixed
 * here.
 */
#include "pack/csv.h"

#include <gmock/gmock.h>

namespace pack {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Csv, ReadsWhatASpreadsheetSaves) {
    const auto rows = parseCsv("t.csv",
                               "\xEF\xBB\xBFname,says,friends\r\n# a note\r\n\r\n"
                               "Cao Cao,\"Better, he said, \"\"to wrong\"\"\",xun  guo\r\n");

    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].where().line, 4);
    EXPECT_EQ(rows[0].text("name"), "Cao Cao");
    EXPECT_EQ(rows[0].text("says"), "Better, he said, \"to wrong\"");
    EXPECT_THAT(rows[0].words("friends"), ElementsAre("xun", "guo"));
}

TEST(Csv, RefusesWithFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"wu\n90\n101", "t.csv:3: wu must be a whole number from 1 to 100, not '101'"},
        {"wu\n9o", "t.csv:2: wu must be a whole number from 1 to 100, not '9o'"},
        {"wu,zhi\n,5", "t.csv:2: wu must be a whole number from 1 to 100, not ''"},
        {"wu\n90,80", "t.csv:2: 2 cells under a header of 1"},
        {"wu\n\"90", "t.csv:2: a quotation mark is not closed"},
        {"zhi\n90", "t.csv:2: the table has no column 'wu'"},
        {"# nothing", "t.csv: has no header line"},
    };
    for (const auto& [text, fault] : cases) {
        // Parsing and reading the number share one lambda, so a fault of either step reaches the
        // matcher.
        const auto read = [text = text] {
            for (const CsvRow& row : parseCsv("t.csv", text)) row.integer("wu", 1, 100);
        };
        EXPECT_THAT(read, ThrowsMessage<SourceError>(StrEq(fault)));
    }
}

}  // namespace
}  // namespace pack
