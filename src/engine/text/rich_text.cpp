/*
 * Turns marked-up text into characters that each carry their colour, boldness and link.
 * splitRichText cuts the text into symbols, and parseRichText feeds these in order to a Styler,
 * whose open tags decide the style of each character appended. plainText uses the same Styler but
 * skips the splitting, so tags come out as ordinary characters.
 */
#include "engine/text/rich_text.h"

#include <algorithm>

#include "base/unicode.h"

namespace engine {
namespace {

constexpr std::string_view kColorOpening = "<color=";
constexpr std::string_view kLinkOpening = "<a href=";
// Bounds the search for '>', so that a long text full of stray '<' is not scanned to its end for
// each of them.
constexpr std::size_t kLongestTag = 2048;

/// The tag at the start of `rest`, if it is one we know.
std::optional<RichSymbol> readTag(std::string_view rest) {
    if (!rest.starts_with('<')) return std::nullopt;
    // Stopping at another '<' lets a stray one stand as text: in "a < b <b>" the first gives no
    // tag, the second does.
    const std::size_t end = rest.substr(0, kLongestTag).find_first_of("<>\n", 1);
    if (end == std::string_view::npos || rest[end] != '>') return std::nullopt;
    const std::string_view tag = rest.substr(0, end + 1);
    if (tag == "<b>" || tag.starts_with(kColorOpening) || tag.starts_with(kLinkOpening)) {
        return RichSymbol{RichSymbol::Kind::OpeningTag, tag};
    }
    if (tag == "</b>" || tag == "</color>" || tag == "</a>") {
        return RichSymbol{RichSymbol::Kind::ClosingTag, tag};
    }
    return std::nullopt;
}

// Takes the first byte whatever it is, then the UTF-8 continuation bytes after it. So `rest` must
// not be empty, and splitRichText moves on even in malformed text.
RichSymbol readCharacter(std::string_view rest) {
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    const auto end = std::find_if_not(rest.begin() + 1, rest.end(), continues);
    return {RichSymbol::Kind::Character, {rest.begin(), end}};
}

std::string_view valueOf(std::string_view tag, std::string_view opening) {
    // The last 1 is the '>': "<color=#ff0000>" has 15 characters, less 7 for the opening and 1,
    // leaves the 7 of "#ff0000".
    const std::string_view value = tag.substr(opening.size(), tag.size() - opening.size() - 1);
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// Collects characters under whichever tags are open.
class Styler {
public:
    void open(std::string_view tag) {
        if (tag.starts_with(kColorOpening)) {
            const std::optional<Color> parsed = parseColor(valueOf(tag, kColorOpening));
            // An unreadable colour repeats the current one, so that its closing tag has an entry
            // of its own to remove and not that of an outer tag.
            m_colors.push_back(parsed ? parsed : color());
        } else if (tag.starts_with(kLinkOpening)) {
            // Links do not nest: a second one replaces the first, and "</a>" ends whichever is
            // current.
            m_link = static_cast<int>(result.links.size());
            result.links.emplace_back(valueOf(tag, kLinkOpening));
        } else {
            ++m_boldDepth;
        }
    }

    void close(std::string_view tag) {
        if (tag == "</color>" && !m_colors.empty()) m_colors.pop_back();
        else if (tag == "</b>" && m_boldDepth > 0) --m_boldDepth;
        else if (tag == "</a>") m_link = kNoLink;
    }

    void append(std::string_view text) {
        for (const char32_t character : Unicode::toUtf32(text)) {
            result.characters.push_back({character, color(), m_boldDepth > 0, m_link});
        }
    }

    StyledText result;

private:
    std::optional<Color> color() const { return m_colors.empty() ? std::nullopt : m_colors.back(); }

    std::vector<std::optional<Color>> m_colors;
    // A count, so that in "<b><b>x</b>y</b>" the y is still bold.
    int m_boldDepth = 0;
    int m_link = kNoLink;
};

}  // namespace

std::vector<RichSymbol> splitRichText(std::string_view text) {
    std::vector<RichSymbol> symbols;
    while (!text.empty()) {
        const std::optional<RichSymbol> tag = readTag(text);
        symbols.push_back(tag ? *tag : readCharacter(text));
        text.remove_prefix(symbols.back().text.size());
    }
    return symbols;
}

StyledText parseRichText(std::string_view text) {
    Styler styler;
    for (const RichSymbol& symbol : splitRichText(text)) {
        switch (symbol.kind) {
            case RichSymbol::Kind::Character: styler.append(symbol.text); break;
            case RichSymbol::Kind::OpeningTag: styler.open(symbol.text); break;
            case RichSymbol::Kind::ClosingTag: styler.close(symbol.text); break;
        }
    }
    // `result` is a member, not a local variable, so without the move it would be copied.
    return std::move(styler.result);
}

StyledText plainText(std::string_view text) {
    Styler styler;
    styler.append(text);
    return std::move(styler.result);
}

}  // namespace engine
