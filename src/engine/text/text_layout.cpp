/*
 * Breaks styled text into lines, cuts lines that are too wide and searches for a font size that
 * fits a box. layOutText first measures every character into a cell, then calls fillLine
 * repeatedly, each line beginning where the last one ended. Cells and lines refer to characters by
 * index, so elideLines must be given the same text that the layout was made from. shrinkTextToFit
 * lays the whole text out again for each size it tries.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/text/fonts.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverStartsLine =
    U"，。、；：！？）》」』】〉〕”’…—・ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ％,.;:!?)]%";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【〈〔“‘([";
constexpr float kTabWidth = 2;

/// A text must fit a box of its own measured width, whatever rounding the box went through.
constexpr float kSlack = 0.01f;

bool isSpace(char32_t character) { return character == U' ' || character == U'\t'; }

// Hangul syllables and the jamo from 0x3130 to 0x318F fall outside these ranges, which is why
// Korean wraps at its spaces.
bool isIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x312F) || (character >= 0x3190 && character <= 0x9FFF) ||
           (character >= 0xF900 && character <= 0xFFEF) || (character >= 0x20000 && character <= 0x3FFFF);
}

bool isLatinLetter(char32_t character) {
    return (character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z');
}

/// A list of names joined by bare commas, such as "Charge,Breakthrough", may break after a comma; a number
/// such as "1,000" may not.
bool mayBreakBetween(char32_t before, char32_t after) {
    // The prohibitions come before the permissions, so a full stop after a Chinese character stays
    // with it. Refusing a break before a space leaves a whole run of spaces on the line it ends.
    if (isSpace(after) || kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
    if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
    return isSpace(before) || before == U'-' || (before == U',' && isLatinLetter(after)) ||
           isIdeographic(before) || isIdeographic(after);
}

float advanceOf(const StyledCharacter& styled, const TextFormat& format) {
    if (styled.character == U'\t') return kTabWidth * format.fontSize;
    // Control characters, the newline among them, keep a cell but take no room.
    if (styled.character < U' ') return 0;
    return Fonts::advance(styled.character, styled.bold || format.bold) * format.fontSize;
}

/// Places characters from `begin` on until the line is full or ends.
TextLayout::Line fillLine(const StyledText& text, std::size_t begin, float wrapWidth,
                          std::vector<TextLayout::Cell>& cells) {
    // An end equal to `begin` means that no place to break has been found yet.
    TextLayout::Line lastBreak{begin, begin, 0};
    float pen = 0;
    float inkEnd = 0;
    for (std::size_t i = begin; i < cells.size(); ++i) {
        const char32_t character = text.characters[i].character;
        cells[i].x = pen;
        // The newline belongs to the line it ends, so the next line starts after it.
        if (character == U'\n') return {begin, i + 1, pen};
        if (i > begin && mayBreakBetween(text.characters[i - 1].character, character)) {
            lastBreak = {begin, i, inkEnd};
        }
        pen += cells[i].advance;
        // Spaces may hang over the edge: they never cause a wrap, and inkEnd leaves them out of a
        // wrapped line's width.
        if (isSpace(character)) continue;
        // The first character is accepted however wide it is; otherwise the loop in layOutText
        // would never advance.
        if (i > begin && pen > wrapWidth + kSlack) {
            // With advances of 1 and a width of 4, "ab cde" overflows at d and goes back to the
            // break before c, giving a first line of width 2. Without a break the word is cut
            // before the character that overflowed.
            return lastBreak.end > begin ? lastBreak : TextLayout::Line{begin, i, inkEnd};
        }
        inkEnd = pen;
    }
    return {begin, cells.size(), pen};
}

}  // namespace

TextLayout layOutText(const StyledText& text, const TextFormat& format) {
    TextLayout layout;
    layout.fontSize = format.fontSize;
    layout.linePitch = format.fontSize * Fonts::kLineHeight * format.lineSpacing;
    layout.cells.reserve(text.characters.size());
    for (const StyledCharacter& styled : text.characters)
        layout.cells.push_back({0, advanceOf(styled, format)});

    std::size_t next = 0;
    // Runs at least once, so an empty text still has one line. A newline at the very end adds no
    // line after it.
    do {
        const auto& line = layout.lines.emplace_back(fillLine(text, next, format.wrapWidth, layout.cells));
        layout.width = std::max(layout.width, line.width);
        next = line.end;
    } while (next < text.characters.size());

    const auto furtherLines = static_cast<float>(layout.lines.size() - 1);
    // Line spacing counts only between lines: at size 24 and spacing 2, three lines take 30 + 2 *
    // 60 = 150.
    layout.height = format.fontSize * Fonts::kLineHeight + furtherLines * layout.linePitch;
    return layout;
}

float ellipsisWidth(const TextLayout& layout, bool bold) {
    return Fonts::advance(kEllipsis, bold) * layout.fontSize;
}

void elideLines(const StyledText& text, const TextFormat& format, TextLayout& layout, float width) {
    for (TextLayout::Line& line : layout.lines) {
        if (line.width <= width + kSlack || line.end <= line.begin + 1) continue;
        const bool bold = format.bold || text.characters[line.begin].bold;
        const float room = width - ellipsisWidth(layout, bold);
        // With advances of 10, a width of 45 and an ellipsis of 10, the room is 35: three
        // characters stay and the line becomes 40 wide. Spaces before the ellipsis are dropped,
        // but never the first character.
        std::size_t end = line.begin + 1;
        while (end < line.end && layout.cells[end].x + layout.cells[end].advance <= room + kSlack) ++end;
        while (end > line.begin + 1 && isSpace(text.characters[end - 1].character)) --end;
        line.end = end;
        line.width = layout.cells[end - 1].x + layout.cells[end - 1].advance + ellipsisWidth(layout, bold);
        line.elided = true;
    }
    // The widest line may have been cut, so the maximum is taken afresh.
    layout.width = 0;
    for (const TextLayout::Line& line : layout.lines) layout.width = std::max(layout.width, line.width);
}

TextLayout shrinkTextToFit(const StyledText& text, TextFormat format, float width, float height,
                           float minFontSize) {
    // A single line is judged by its width alone, even if it is taller than the box.
    const auto fits = [&](const TextLayout& layout) {
        return layout.width <= width + kSlack &&
               (layout.lines.size() == 1 || layout.height <= height + kSlack);
    };
    TextLayout best = layOutText(text, format);
    if (fits(best) || format.fontSize <= minFontSize) return best;

    float tooLarge = format.fontSize;
    format.fontSize = minFontSize;
    best = layOutText(text, format);
    // Bisects between a size that fits and one that does not, until they are within half a unit.
    // From 20 and 40 it tries 30, then 25 or 35. If even the smallest size does not fit, the loop
    // is skipped and that layout is returned.
    while (fits(best) && tooLarge - best.fontSize > 0.5f) {
        format.fontSize = (best.fontSize + tooLarge) / 2;
        TextLayout tried = layOutText(text, format);
        if (fits(tried)) best = std::move(tried);
        else tooLarge = format.fontSize;
    }
    return best;
}

}  // namespace engine
