/*
 * Holds the names and texts of the content to four languages at three points: in the phrases
 * collected from the sources, in the packed database, and in the words that the game shows. The
 * packer's own refusals are tried on spoilt copies of the content. translationFaults is itself
 * tested on a small table, since the first two checks rest on it.
 */
#include "pack/translations.h"

#include <gmock/gmock.h>

#include "base/json_fields.h"
#include "base/resources.h"
#include "base/translate.h"
#include "pack/content_copy.h"
#include "pack/map/map_records.h"
#include "pack/map/map_source.h"
#include "pack/phrasebook.h"
#include "pack/rules/legend.h"
#include "pack/rules/rule_tables.h"
#include "pack/scenarios/chronicle.h"

namespace pack {
namespace {

using testing::IsEmpty;
using testing::MatchesRegex;

// The names and descriptions of the rules, the map, the officers and the treasures, as the packer joins
// them to the text table.
Phrasebook phrasesOfTheWorld(const std::filesystem::path& content) {
    // All readers add to this one book, and their order shows in the faults: when two sources
    // translate a Chinese text differently, the complaint is raised at the later one and points
    // back to the earlier. The rules therefore come before the chronicle, which also needs the
    // places of the map.
    Phrasebook phrases;
    DataFix fix = readRules(content / "rules", phrases);
    const MapSource map = readMap(content / "map", readLegend(content / "rules"));
    addTerritories(fix, map, phrases);
    for (const Place* place : map.places.all()) phrases.add(place->names, place->where);
    // The chronicle itself is not kept; it is read for the phrases that it adds.
    readChronicle(content, map.places, phrases);
    return phrases;
}

TEST(Translations, EveryNameAndDescriptionOfTheWorldIsInAllFourLanguages) {
    const Phrasebook phrases = phrasesOfTheWorld(ContentCopy().path());

    // A table without texts has no faults either, so the count keeps the next check from passing
    // on nothing.
    EXPECT_GT(phrases.phrases().size(), 1000u);
    EXPECT_THAT(translationFaults(phrases.phrases()), IsEmpty());
}

// The scenarios' texts join the same table.
TEST(Translations, EveryTextOfThePackedDatabaseIsInAllFourLanguages) {
    // If the packed file is absent, this gives an empty table, and the count below then fails.
    const auto phrases =
        fromJsonText<Table<std::string, LanguageTexts>>(Resources::read("database/phrases").value_or("{}"));

    EXPECT_GT(phrases.size(), 1500u);
    EXPECT_THAT(translationFaults(phrases), IsEmpty());
}

TEST(Translations, FindsAMissingLanguageAndStrayPlaceholders) {
    // One fault of each kind and one good entry: {1} in place of {0}, an empty Korean form, and a
    // Japanese form left out. The last text differs only in the width after the colon and must not
    // be reported.
    const Table<std::string, LanguageTexts> texts{
        {"每旬+{0}",
         {{"zh", "每旬+{0}"}, {"en", "+{0} a turn"}, {"jp", "毎ターン+{0}"}, {"kr", "매 턴 +{1}"}}},
        {"曹操", {{"zh", "曹操"}, {"en", "Cao Cao"}, {"jp", "曹操"}, {"kr", ""}}},
        {"关羽", {{"zh", "关羽"}, {"en", "Guan Yu"}, {"kr", "관우"}}},
        {"{0:>3}人", {{"zh", "{0:>3}人"}, {"en", "{0} men"}, {"jp", "{0}人"}, {"kr", "{0}명"}}},
    };
    // The faults come in the order in which the table lists its texts, not sorted by key.
    EXPECT_THAT(translationFaults(texts),
                testing::ElementsAre("每旬+{0}: the placeholders of its kr text differ from the Chinese",
                                     "曹操: no kr text", "关羽: no jp text"));
}

TEST(Translations, ThePackerRefusesANameOrTextWithoutALanguageOrWithTwoTranslations) {
    const struct {
        // `fault` is a pattern for the whole message. Rows near the top of a file are given by
        // number, others by [0-9]+, so that rows added before them do not break the case.
        const char *file, *from, *to, *fault;
    } cases[] = {
        {"officers/officers.csv", ",曹,操,조,조,", ",曹,操,조,,",
         "officers/officers.csv:4: given_kr is empty"},
        {"officers/officers.csv", ",孟德,Mengde,孟徳,맹덕,", ",孟德,Mengde,孟徳,,",
         "officers/officers.csv:4: a courtesy name is written in all four languages or in none"},
        {"officers/biographies.csv", "字孟德，沛国谯人", "字孟起，沛国谯人",
         "officers/biographies.csv:3: zh gives the courtesy name 孟起, but the officer's row 孟德"},
        {"officers/biographies.csv", ",익주의 별가.", ",자는 영년. 익주의 별가.",
         "officers/biographies.csv:[0-9]+: kr gives the courtesy name 영년, but the officer's row none"},
        {"officers/items.csv", ",赤兎馬,적토마,", ",赤兎馬,,", "officers/items.csv:3: kr is empty"},
        {"rules/weapons.csv", "누구나 지닌 짧은 병기. 생산할 필요가 없고 전법이 없다.", "",
         "rules/weapons.csv:[0-9]+: detail_kr is empty"},
        {"rules/skills.csv", ",Elusive,遁走,둔주,", ",Elusive,,둔주,",
         "rules/skills.csv:[0-9]+: jp is empty"},
        {"officers/items.csv", ",白驹,", ",白马,",
         "officers/items.csv:10: '白马' is 'White Horse' in rules/skills.csv:[0-9]+ but 'White Steed' here: "
         "one Chinese text has one translation"},
    };
    for (const auto& [file, from, to, fault] : cases) {
        const ContentCopy content;
        content.replace(file, from, to);
        EXPECT_THAT(content.faultIn([&] { phrasesOfTheWorld(content.path()); }), MatchesRegex(fault)) << from;
    }
}

TEST(Translations, TheGameShowsNamesInThePlayersLanguage) {
    Translate::LoadLanguage();
    const struct {
        const char *language, *chinese, *shown;
    } cases[] = {
        {LANG::KOR, "诸葛亮", "제갈량"},    {LANG::KOR, "吕布", "여포"},     {LANG::KOR, "乐进", "악진"},
        {LANG::KOR, "陈留", "진류"},        {LANG::JPN, "关羽", "関羽"},     {LANG::JPN, "孙权", "孫権"},
        {LANG::JPN, "赤兔马", "赤兎馬"},    {LANG::JPN, "白驹", "白駒"},     {LANG::KOR, "白马", "백마"},
        {LANG::EN, "夏侯惇", "Xiahou Dun"}, {LANG::KOR, "新武将", "신무장"},
    };
    for (const auto& [language, chinese, shown] : cases) {
        // The cases switch between languages, so the language is set anew for each; the texts were
        // loaded once, before the loop.
        Translate::setLanguage(language);
        EXPECT_EQ(Translate::Str(chinese), shown) << chinese;
    }
    // The language is shared by the whole process, so it goes back to Chinese for the tests that
    // follow.
    Translate::setLanguage(LANG::ZHS);
}

}  // namespace
}  // namespace pack
