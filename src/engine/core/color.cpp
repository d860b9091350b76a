/*
 * Reads a colour from text: a leading '#' selects hex digits, anything else is looked up by name
 * without regard to case. Text that fits neither gives no colour.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine {
namespace {

// Names must be in lower case, since only the given text is lowered for the comparison.
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x00008b}, {"fuchsia", 0xff00ff},   {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
};

std::optional<Color> parseHex(std::string_view digits) {
    const std::size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
    const std::size_t width = count <= 4 ? 1 : 2;
    // One digit is scaled by 15 and two by 255, so "#f80" equals "#ff8800": 8/15 is 136/255.
    const float full = width == 1 ? 15.f : 255.f;

    // Alpha stays 1 when the text has only three channels.
    std::array<float, 4> channels{0.f, 0.f, 0.f, 1.f};
    for (std::size_t i = 0; i * width < count; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so a pair such as "1g"
        // ends early and is refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        channels[i] = static_cast<float>(value) / full;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> parseColor(std::string_view text) {
    if (text.starts_with('#')) return parseHex(text.substr(1));
    // Taken as unsigned because std::tolower is undefined for negative values, which bytes beyond
    // ASCII may have as plain char.
    const auto sameLetter = [](unsigned char given, char known) { return std::tolower(given) == known; };
    for (const auto& [name, hex] : kNamedColors) {
        if (std::ranges::equal(text, name, sameLetter)) return Color::rgb(hex);
    }
    return std::nullopt;
}

}  // namespace engine
