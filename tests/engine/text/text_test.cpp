/*
 * Feeds markup and plain strings through the parser and the layout, and checks the outcome as
 * readable text. The helpers parse, lay out and turn ranges of characters back into UTF-8, so that
 * an expected line is an ordinary string. Styles and links are read from the parsed characters
 * themselves, while the last test asks the fonts for glyph bitmaps without any layout.
 */
#include <gmock/gmock.h>

#include "base/unicode.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The range is half open and counts characters, not bytes; colour, weight and links are dropped.
std::string lettersOf(const StyledText& text, std::size_t begin, std::size_t end) {
    std::u32string letters;
    for (std::size_t i = begin; i < end; ++i) letters += text.characters[i].character;
    return Unicode::toUtf8(letters);
}

/// At size 10 an ideograph is 10 wide.
std::vector<std::string> wrapped(std::string_view markup, float width) {
    const StyledText text = parseRichText(markup);
    std::vector<std::string> lines;
    for (const auto& line : layOutText(text, {.fontSize = 10, .wrapWidth = width}).lines) {
        lines.push_back(lettersOf(text, line.begin, line.end));
    }
    return lines;
}

TEST(RichText, NestsStylesAndRestoresTheOuterOne) {
    const StyledText text =
        parseRichText("a<color=#ff0000>b<color=#00ff0080><b>c</b></color>d</color><a href=x>e</a>");
    ASSERT_EQ(lettersOf(text, 0, text.characters.size()), "abcde");
    EXPECT_FALSE(text.characters[0].color);
    // The last two digits of the colour are its alpha: 0x80 is 128.
    EXPECT_EQ(toColor32(*text.characters[2].color), (Color32{0, 255, 0, 128}));
    EXPECT_TRUE(text.characters[2].bold);
    // Closing the inner colour must bring back the outer one, so d is red again and no longer
    // bold.
    EXPECT_EQ(text.characters[3].color, Color::rgb(0xff0000));
    EXPECT_FALSE(text.characters[3].bold);
    EXPECT_EQ(text.links.at(text.characters[4].link), "x");
}

TEST(RichText, ShowsWhatIsNoTagAndSurvivesDamage) {
    // A bracket that opens no tag is shown, closing tags with nothing to close vanish, an
    // unfinished tag stays as typed, and a byte that is not UTF-8 becomes the replacement
    // character.
    const std::pair<const char*, const char*> cases[] = {{"1<2 and 3>2", "1<2 and 3>2"},
                                                         {"<<b>x", "<x"},
                                                         {"</color></b>x", "x"},
                                                         {"<color=#12", "<color=#12"},
                                                         {"a\xff", "a\uFFFD"}};
    for (const auto& [markup, shown] : cases) {
        const StyledText text = parseRichText(markup);
        EXPECT_EQ(lettersOf(text, 0, text.characters.size()), shown);
    }
}

TEST(RichText, SplitsIntoWholeCharactersAndTags) {
    std::vector<std::string> parts;
    for (const RichSymbol& symbol : splitRichText("曹<color=#ff0000>操</color>")) {
        // A tag keeps its brackets in the text of its symbol.
        parts.push_back((symbol.isTag() ? "tag " : "") + std::string(symbol.text));
    }
    EXPECT_THAT(parts, ElementsAre("曹", "tag <color=#ff0000>", "操", "tag </color>"));
}

TEST(TextLayout, WrapsEachScriptInItsOwnWay) {
    // Four ideographs of 10 fill the 40 exactly, so the fifth starts the next line.
    EXPECT_THAT(wrapped("天下大势分久", 40), ElementsAre("天下大势", "分久"));
    // The comma may not begin a line, so it takes the character before it down with it.
    EXPECT_THAT(wrapped("天下大势，分久", 40), ElementsAre("天下大", "势，分久"));
    // The opening bracket would still fit at the end of the first line, but may not be left there.
    EXPECT_THAT(wrapped("天下大「势」", 40), ElementsAre("天下大", "「势」"));
    // The end of the bold run is no place to break: riverbank stays one word. The space stays with
    // the line it ends.
    EXPECT_THAT(wrapped("hold the <b>river</b>bank", 60), ElementsAre("hold the ", "riverbank"));
    EXPECT_THAT(wrapped("천하의 대세는", 50), ElementsAre("천하의 ", "대세는"));
    // A comma between letters allows a break, one between digits does not.
    EXPECT_THAT(wrapped("Charge,Rout", 40), ElementsAre("Charge,", "Rout"));
    EXPECT_THAT(wrapped("go 1,000", 35), ElementsAre("go ", "1,000"));
    // A line break belongs to the line it ends, so an empty line consists of nothing else.
    EXPECT_THAT(wrapped("甲\n\n乙", 40), ElementsAre("甲\n", "\n", "乙"));
    // Even with no width at all a line takes one character, so the layout always moves on.
    EXPECT_THAT(wrapped("ab", 0), ElementsAre("a", "b"));
}

TEST(TextLayout, ShrinksUntilTheTextFitsButNotBelowTheLimit) {
    const StyledText text = plainText("天下大势");
    const TextFormat format{.fontSize = 20};
    // Four characters at size 20 are 80 wide, an exact fit, so the size is kept.
    EXPECT_EQ(shrinkTextToFit(text, format, 80, 25, 10).fontSize, 20);
    // 52 / 4 = 13 is the largest size that fits; the result may lie up to half a point below it.
    EXPECT_THAT(shrinkTextToFit(text, format, 52, 25, 10).fontSize,
                testing::AllOf(testing::Ge(12.5), testing::Le(13)));
    // Fitting into 8 would take size 2, so the limit of 10 wins and the text sticks out.
    EXPECT_EQ(shrinkTextToFit(text, format, 8, 25, 10).fontSize, 10);
}

/// The characters of each line as drawn, with the ellipsis of a line that was cut.
std::vector<std::string> elided(std::string_view markup, float width) {
    const StyledText text = parseRichText(markup);
    const TextFormat format{.fontSize = 10};
    TextLayout layout = layOutText(text, format);
    elideLines(text, format, layout, width);
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) {
        lines.push_back(lettersOf(text, line.begin, line.end) + (line.elided ? "…" : ""));
        // Only a line cut down to its first character and the mark may be wider than asked.
        EXPECT_LE(line.width,
                  std::max(width, layout.cells[line.begin].advance + ellipsisWidth(layout, false)));
    }
    return lines;
}

TEST(TextLayout, CutsALineTooWideAfterTheLastCharacterThatLeavesRoomForAnEllipsis) {
    const float ellipsis = Fonts::advance(kEllipsis, false) * 10;
    EXPECT_THAT(elided("天下大势", 40), ElementsAre("天下大势"));
    // Three characters leave 39 - 30 = 9 for the mark, so the font's own ellipsis decides how many
    // stay.
    EXPECT_THAT(elided("天下大势", 39), ElementsAre(ellipsis <= 9 ? "天下大…" : "天下…"));
    EXPECT_THAT(elided("天下 大势", 30 + ellipsis), ElementsAre("天下…"));  // no space before the mark
    EXPECT_THAT(elided("<color=#ff0000>天下</color>大势", 20 + ellipsis), ElementsAre("天下…"));
    EXPECT_THAT(elided("天下", 1), ElementsAre("天…"));
}

TEST(Fonts, HasAShapeOfItsOwnForEveryScript) {
    // A private-use code point serves as the picture of a missing glyph, from which the real ones
    // must differ.
    const GlyphBitmap missing = Fonts::rasterize({U'\U0010FFFD', false, 24});
    for (const char32_t character : {U'漢', U'g', U'あ', U'한'}) {
        const GlyphBitmap plain = Fonts::rasterize({character, false, 24});
        EXPECT_GT(plain.width, 5);
        EXPECT_NE(plain.coverage, missing.coverage);
        EXPECT_NEAR(Fonts::rasterize({character, false, 24, /*outline=*/8}).width, plain.width + 4, 1);
    }
}

}  // namespace
}  // namespace engine
