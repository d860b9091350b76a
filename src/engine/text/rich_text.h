// The markup of shown texts: <color=#rrggbb>, <b> and <a href=address>. Anything else is shown as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// One character or one whole tag of a marked-up text.
struct RichSymbol {
    enum class Kind { Character, OpeningTag, ClosingTag };

    Kind kind;
    std::string_view text;  ///< Points into the text that was split.

    bool isTag() const { return kind != Kind::Character; }
};

std::vector<RichSymbol> splitRichText(std::string_view text);

inline constexpr int kNoLink = -1;

struct StyledCharacter {
    char32_t character = 0;
    std::optional<Color> color = {};  ///< None: the colour of the label.
    bool bold = false;
    int link = kNoLink;  ///< An index into StyledText::links.
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;
};

/// A tag left open lasts to the end of the text; a closing tag with nothing to close is dropped.
StyledText parseRichText(std::string_view text);

/// The text with no markup honoured, for what the player typed.
StyledText plainText(std::string_view text);

}  // namespace engine
