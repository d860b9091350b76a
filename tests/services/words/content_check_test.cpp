/*
 * Checks how listed words are found in a text and masked character by character, first with word
 * lists made on the spot, then through maskSensitiveWords with the list kept in Datacenter. The
 * scan moves on past what it has matched, and a word that could still grow into a longer one is
 * held back.
 */
#include "services/words/content_check.h"

#include <gmock/gmock.h>

#include "state/text/word_filter.h"

namespace {

using testing::ElementsAre;

std::u16string masked(std::vector<std::u16string> words, std::u16string_view text) {
    return ContentCheck::SensitiveWordsReplace(WordsLibrary(std::move(words)), text, u'*');
}

TEST(ContentCheck, PrefersTheLongerWordLookingOneAhead) {
    struct Case {
        std::vector<std::u16string> words;
        std::u16string text;
        std::u16string expected;
    };
    // With "ab" and "abcd" listed, the x in "abx" leads no further, so "ab" is masked. In "abcx"
    // the c leads on towards "abcd", "ab" is given up, and then x fits nothing.
    for (const Case& check : {
             Case{{u"ab", u"abcd"}, u"abx", u"**x"},
             {{u"ab", u"abcd"}, u"abcd", u"****"},
             {{u"ab", u"abcd"}, u"abcx", u"abcx"},  // the shorter word was passed over
             {{u"abc", u"bcd"}, u"abcd", u"***d"},  // matches do not overlap
             {{u"bc", u"abcd"}, u"abc", u"abc"},    // the text ends inside the longer word
             {{u"a"}, u"banana", u"b*n*n*"},
             {{u"ab"}, u"AB", u"AB"},
             {{}, u"ab", u"ab"},
             {{u"", u""}, u"ab", u"ab"},
             {{u"ab", u"ab"}, u"", u""},
             {{u"奸贼"}, u"此奸贼也", u"此**也"},
         }) {
        EXPECT_EQ(masked(check.words, check.text), check.expected);
    }
}

TEST(ContentCheck, FindsRunsOfMatchedCharactersOnce) {
    const WordsLibrary library({u"ab", u"cd"});
    // Matches that touch are joined into one run, and a run that occurs twice is listed once.
    EXPECT_THAT(*ContentCheck::FindSensitiveWords(library, u"abcd"), ElementsAre(u"abcd"));
    EXPECT_THAT(*ContentCheck::FindSensitiveWords(library, u"ab cd ab"), ElementsAre(u"ab", u"cd"));
    EXPECT_EQ(ContentCheck::FindSensitiveWords(library, u"xyz"), std::nullopt);
    // One object has a library but no text, the other a text but no library; both are errors of
    // use and throw.
    EXPECT_THROW(ContentCheck(library).FindSensitiveWords(), std::logic_error);
    EXPECT_THROW(ContentCheck().WordsCheck(u"ab"), std::logic_error);
}

TEST(ContentCheck, MasksWithTheGamesList) {
    Datacenter::setInvalidWords({"abc", "bcd"});
    EXPECT_EQ(maskSensitiveWords("xabcd 汉"), "x***d 汉");
    // A new list replaces the old one and counts from the next call: "abc" no longer matches, so
    // "bcd" does.
    Datacenter::setInvalidWords({"bcd"});
    EXPECT_EQ(maskSensitiveWords("xabcd"), "xa***");
    // The list outlives the test, so it is emptied for those that follow.
    Datacenter::setInvalidWords({});
}

}  // namespace
