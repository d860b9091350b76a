// Breaks a styled text into lines and finds where each character stands. Needs no window.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/text/rich_text.h"

namespace engine {

struct TextFormat {
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    float fontSize = 24;
    bool bold = false;
    float lineSpacing = 1;
    float wrapWidth = kUnbounded;
};

struct TextLayout {
    /// Where one character stands, from the start of its line.
    struct Cell {
        float x = 0;
        float advance = 0;
    };

    /// The characters [begin, end). The width leaves out the spaces at which the line was wrapped.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        bool elided = false;  ///< Cut short; an ellipsis follows, and the width counts it.
    };

    std::vector<Cell> cells;  ///< One for each character of the text.
    std::vector<Line> lines;  ///< Never empty.
    float fontSize = 0;
    float linePitch = 0;
    float width = 0;
    float height = 0;
};

/// Latin and Hangul wrap between words and after a comma that joins two words, Chinese and kana between
/// characters; closing punctuation never starts a line, and a word longer than a line is cut.
TextLayout layOutText(const StyledText& text, const TextFormat& format);

/// Cuts each line wider than `width` after the last character that leaves room for an ellipsis. A line too
/// narrow for even one character and the ellipsis keeps its first character.
void elideLines(const StyledText& text, const TextFormat& format, TextLayout& layout, float width);

/// How wide the ellipsis of an elided line is: as bold as the line's first character.
float ellipsisWidth(const TextLayout& layout, bool bold);

inline constexpr char32_t kEllipsis = U'…';

/// As layOutText, at the largest font size down to `minFontSize` at which the text stays within the box.
TextLayout shrinkTextToFit(const StyledText& text, TextFormat format, float width, float height,
                           float minFontSize);

}  // namespace engine
