// Texts held per language, and the colours that names wear.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/table.h"

/// Language code ("zh", "en", ...) to text.
using LanguageTexts = Table<std::string, std::string>;

/// The language in which names are stored.
inline const std::string kNameLanguage = "zh";

/// The entry of kNameLanguage; empty when there is none.
const std::string& nameIn(const LanguageTexts& texts);

/// A stored name or description in the player's language; as it stands when the text table has no better.
/// Every record's `Name()`, `NameUI()` and `Detail()` give this, while its `name` and `detail` stay as
/// stored.
std::string shown(std::string_view stored);
/// A stored title or name shown on one line, whatever breaks a stranger put in it.
std::string shownOnOneLine(std::string_view stored);
/// The entry of the player's language, or else the stored one, shown.
std::string shownIn(const LanguageTexts& texts);

/// `text` inside a rich-text tag of the colour 0xRRGGBB.
std::string colored(int rgb, std::string_view text);

struct RgbBytes {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(RgbBytes, RgbBytes) = default;
};

struct RgbFloats {
    float r = 0, g = 0, b = 0, a = 1;
};

/// Records store a colour as 0xRRGGBBxx; it is always opaque.
constexpr RgbBytes colorBytes(std::uint32_t stored) {
    return {std::uint8_t(stored >> 24), std::uint8_t(stored >> 16), std::uint8_t(stored >> 8)};
}

constexpr RgbFloats colorFloats(std::uint32_t stored) {
    const RgbBytes bytes = colorBytes(stored);
    return {bytes.r / 255.0f, bytes.g / 255.0f, bytes.b / 255.0f};
}
