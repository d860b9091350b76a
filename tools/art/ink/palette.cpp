/*
 * Turns the colour notation of drawings into numbers. The constructor fills one map from a text
 * file, and nothing here changes it afterwards. A paint is cut into one or two colour texts, each
 * colour is stripped of its adjustments from the right by recursion, and what remains is looked up
 * first as a role and then as a palette name. Malformed lines and unknown names throw.
 */
#include "art/ink/palette.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "art/ink/source.h"

namespace art {
namespace {

// Lights and shades lean warm, as pigment on paper does.
constexpr Color kLight{1.0, 0.98, 0.92};
constexpr Color kShade{0.09, 0.04, 0.05};

// Opacity comes from `a` alone, so lightening a faded colour leaves it just as faded.
Color mix(Color a, Color b, double t) {
    return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), a.a};
}

}  // namespace

std::string Color::hex() const {
    return fmt::format("#{:02x}{:02x}{:02x}", std::lround(r * 255), std::lround(g * 255),
                       std::lround(b * 255));
}

Palette::Palette(const std::filesystem::path& file) {
    for (const SourceLine& line : readLines(file)) {
        const std::vector<std::string> fields = words(line.text);
        if (fields.size() != 2 || fields[1].size() != 7 || fields[1][0] != '#')
            throw std::runtime_error(line.place + ": expected a name and #rrggbb");
        const auto channel = [&](size_t at) {
            return std::stoi(fields[1].substr(at, 2), nullptr, 16) / 255.0;
        };
        m_colors[fields[0]] = {channel(1), channel(3), channel(5)};
    }
}

Color Palette::named(std::string_view name, const Roles& roles) const {
    // The role's value is resolved without roles, so robe=robe-20 means the palette's own robe,
    // darkened, and cannot loop.
    if (const auto role = roles.find(name); role != roles.end()) return color(role->second);
    if (const auto found = m_colors.find(name); found != m_colors.end()) return found->second;
    throw std::runtime_error("no such colour: " + std::string(name));
}

Color Palette::color(std::string_view text, const Roles& roles) const {
    // Cutting at the last sign applies adjustments from left to right: "azurite+20/50" is first
    // lightened as "azurite+20", then faded to half.
    const size_t at = text.find_last_of("+-/");
    if (at == text.npos) return named(text, roles);
    const Color base = color(text.substr(0, at), roles);
    const double amount = number(text.substr(at + 1)) / 100;
    if (text[at] == '/') return base.faded(amount);
    return mix(base, text[at] == '+' ? kLight : kShade, amount);
}

Paint Palette::paint(std::string_view text, const Roles& roles) const {
    const size_t at = text.find_first_of(">~@");
    if (at == text.npos) {
        const Color flat = color(text, roles);
        return {flat, flat};
    }
    using enum Paint::Flow;
    const Paint::Flow flow = text[at] == '>' ? Down : text[at] == '~' ? Across : Outward;
    return {color(text.substr(0, at), roles), color(text.substr(at + 1), roles), flow};
}

}  // namespace art
