/*
 * Checks the text helpers: patterns with numbered places, cleaning a line for display, conversion
 * between the UTF encodings, the translation table and the debug channels. Language, table and
 * platform facts are state shared by the whole program, so the tests set them before the calls
 * that depend on them.
 */
#include <set>

#include <gmock/gmock.h>

#include "base/dbg.h"
#include "base/misc.h"
#include "base/platform.h"
#include "base/rewards.h"
#include "base/scoped.h"
#include "base/strings.h"
#include "base/translate.h"
#include "base/unicode.h"

namespace {

TEST(Format, FillsEveryStyle) {
    // Ties round away from zero in the decimal digits as written: -1234567.25 gives .3, and 0.35f
    // gives 0.4 although its binary value lies just below 0.35. The width in {0,3} counts
    // characters, not bytes, so 曹 gets two spaces.
    const std::pair<std::string, std::string> cases[] = {
        {strFormat("{1} {0} {{{0}}}", 7, "a"), "a 7 {7}"},
        {strFormat("{0} {1}", true, REWARDS_TYPE::INVALID), "True INVALID"},
        {strFormat("{0} {1} {2}", 0.1f, 1.0 / 3, 5e-5), "0.1 0.333333333333333 5E-05"},
        {strFormat("{0:X6} {1:X}", 0xAB12, -1), "00AB12 FFFFFFFF"},
        {strFormat("{0:00}:{1:00} {2:D3}", 5, 123, -4), "05:123 -004"},
        {strFormat("{0:n1} {1:F2} {2:F1}", -1234567.25, 3, 0.35f), "-1,234,567.3 3.00 0.4"},
        {strFormat("{0:P0} {0:0.#%} {1:0.##}", 0.255f, 2.0), "26% 25.5% 2"},
        {strFormat("[{0,3}][{0,-3}]", "曹"), "[  曹][曹  ]"},
        {Misc::GracefulSize(999), "999.0 bytes"},
        {Misc::GracefulSize(1536), "1.5 KB"},
        {Misc::GracefulNumber(2'000'000'000), "2000 M"},
        {Misc::RichText("x", 0x12AB34FF), "<color=#12AB34>x</color>"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesMalformedPatterns) {
    for (const char* pattern : {"{1}", "{-1}", "{0", "}", "{x}", "{0:Q}", "{0,999999}", "{0:F1000}"})
        EXPECT_THROW(strFormat(pattern, 1), FormatError) << pattern;
}

// A downloaded title of line breaks and control characters was drawn as 200 lines over its screen.
TEST(Strings, AOneLineTextBreaksNowhere) {
    EXPECT_EQ(Strings::oneLine("a\nb\r\nc\td\x1b[2Je\x7f"), "a b  c d [2Je ");
    // The UTF-8 forms of U+0085, U+2028 and U+2029; each becomes one space, not one per byte.
    EXPECT_EQ(Strings::oneLine("\xc2\x85\xe2\x80\xa8\xe2\x80\xa9|"), "   |");
    // These share their first bytes with the breaks above, so a test of the lead byte alone would
    // damage them.
    EXPECT_EQ(Strings::oneLine("曹操 é\xc2\xa0\xe2\x80\xa6"),
              "曹操 é\xc2\xa0\xe2\x80\xa6");  // no-break space, ellipsis
    // A text cut inside a character must not make the scan read past its end.
    EXPECT_EQ(Strings::oneLine("\xc2"), "\xc2");
}

TEST(Unicode, CarriesSurrogatePairsAndReplacesDamage) {
    EXPECT_EQ(Unicode::toUtf16("a曹𠀋"), u"a曹𠀋");
    EXPECT_EQ(Unicode::toUtf8(u"a曹𠀋"), "a曹𠀋");
    // 0xD840 is the first half of a surrogate pair and means nothing without its second half.
    EXPECT_EQ(Unicode::toUtf8(std::u16string{u'a', 0xD840}), "a\uFFFD");
    EXPECT_EQ(Unicode::toUtf32("a\xE6"), U"a\uFFFD");
}

TEST(Translate, FallsBackToChineseAndThenToTheKey) {
    const Finally restore([] { Translate::setLanguage(LANG::ZHS); });
    // The line break in A is dropped, the empty English text of B falls back to the Chinese entry,
    // a number there, and the bar in C separates wordings of which one is drawn per call.
    Translate::setTable(R"({"A":{"zh":"甲","en":"x\n{0}"},"B":{"zh":12,"en":""},"C":{"zh":"p|q"}})");
    Translate::setLanguage(LANG::EN);
    EXPECT_EQ(Translate::StrFormat("A", 1), "x1");
    EXPECT_EQ(Translate::Str("B"), "12");
    EXPECT_EQ(Translate::Str("no|key"), "no|key");

    std::set<std::string> wordings;
    for (int i = 0; i < 50; ++i) wordings.insert(Translate::Str("C"));
    EXPECT_THAT(wordings, testing::ElementsAre("p", "q"));

    Translate::setTable("[]");
    EXPECT_EQ(Translate::Str("A"), "A");
}

TEST(Dbg, SwitchedChannelsWriteOnlyInTheEditorAndDoNotFormatOtherwise) {
    const Log::Capture log;
    // Place 5 has no argument, so formatting this would throw; a channel that is switched off must
    // return before that.
    Dbg::TaskLog("{5}", 1);
    Dbg::TurnLog("turn {0}", 3);
    Platform::setFacts({.editor = true});
    // Without arguments the text is written as it stands, braces included.
    Dbg::KsLog("{0}");
    EXPECT_THAT(log.infos, testing::ElementsAre("[Turn] turn 3", "<color=#ffff00>[KS]</color>: {0}"));
}

}  // namespace
