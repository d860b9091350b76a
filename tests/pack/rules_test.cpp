/*
 * Reads the rule tables from a copy of the content and checks what comes out: the chain of
 * technologies, the refusal of tables after one small change, and the Chinese names as keys of the
 * text table. The last test uses the language setting that the whole process shares.
 */
#include <gmock/gmock.h>

#include "base/translate.h"
#include "pack/content_copy.h"
#include "pack/rules/rule_tables.h"

namespace pack {
namespace {

using CONST::TECHID;
using testing::MatchesRegex;

// The phrases are dropped on return, since these tests look only at the rules or at the fault
// raised while reading them.
DataFix rulesOf(const ContentCopy& content) {
    Phrasebook phrases;
    return readRules(content.path() / "rules", phrases);
}

TEST(PackedRules, TechnologiesFormBranchesOfFour) {
    const DataFix fix = rulesOf(ContentCopy());

    const TechInfo& first = fix.tech.at(TECHID::SHULIANBING);
    EXPECT_EQ(first.type, CONST::TECHTYPE::LIANBING);
    EXPECT_EQ(first.level, 1);
    // A branch starts with a technology that needs no other; the fourth level below names its
    // predecessor.
    EXPECT_EQ(first.need, TECHID::INVALID);

    const TechInfo& last = fix.tech.at(TECHID::ZHANGWORENXIN);
    EXPECT_EQ(last.type, CONST::TECHTYPE::NEIZHENG);
    EXPECT_EQ(last.level, 4);
    EXPECT_EQ(last.need, TECHID::ZHENBEIZHENGLING);
}

TEST(PackedRules, RefusesWhatTheGameCannotWorkWith) {
    const struct {
        // The leading line break in a search text ties it to the start of a row. A # there turns
        // the row into a comment, so its key counts as missing, and that fault has no line number
        // to give. In the formation one x of twenty becomes a dot, which leaves 19 figures.
        const char *file, *from, *to, *fault;
    } cases[] = {
        {"skills.csv", "\nTAPO,", "\n#TAPO,", "rules/skills.csv: TAPO is missing"},
        {"skills.csv", "\nTAPO,", "\nJIEDU,", "rules/skills.csv:[0-9]+: JIEDU is listed twice"},
        {"skills.csv", "\nTAPO,", "\nTAPPO,", ".*: key: 'TAPPO' is not known"},
        {"weapons.csv", "JIUSHEL1", "GONGFANG", ".*: made_in must be JIUSHEL1"},
        {"weapons.csv", "JIUSHEL1,", "JIUSHEL1,PILI", ".*: a basic weapon cannot need a technology"},
        {"tactics.csv", ",1,1,B,", ",1,2,B,", ".*: its range must be 1"},
        {"terrain.csv", "YA,^,-,-", "YA,^,-,9", ".*: this terrain must be impassable"},
        {"facilities.csv", "ZEI,military,no", "ZEI,military,yes", ".*: the raiders' camp must be .*"},
        {"posts.csv", "\n81,", "\n82,", "rules/posts.csv: NONE is missing"},
        {"ranks.csv", "\nGONG,", "\nGONG,1", ".*: cities must be a whole number from 0 to .*"},
        {"formations.csv", ".xxxxx.", ".xx.xx.", ".*: a formation places 20 figures"},
        {"ai_weights.csv", "\nattack,", "\n#attack,", "rules/ai_weights.csv: attack is missing"},
    };
    for (const auto& [file, from, to, fault] : cases) {
        const ContentCopy content;
        content.replace(std::string("rules/") + file, from, to);
        // MatchesRegex wants the whole message, hence the leading .* where file and line do not
        // matter.
        EXPECT_THAT(content.faultIn([&] { rulesOf(content); }), MatchesRegex(fault));
    }
}

TEST(PackedRules, ChineseNamesAreKeysOfTheTextTable) {
    Translate::LoadLanguage();
    Translate::setLanguage(LANG::EN);
    EXPECT_EQ(Translate::Str("洛阳"), "Luoyang");
    EXPECT_EQ(Translate::Str("戟"), "Halberd");
    // Chinese gives the key itself back. This also leaves the shared language at Chinese for the
    // tests that follow.
    Translate::setLanguage(LANG::ZHS);
    EXPECT_EQ(Translate::Str("洛阳"), "洛阳");
}

}  // namespace
}  // namespace pack
