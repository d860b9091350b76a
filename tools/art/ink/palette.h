// The game's named colours, and the paints that drawings mix from them.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace art {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    Color faded(double opacity) const { return {r, g, b, a * opacity}; }
    std::string hex() const;
};

/// One colour, or a gradient across the bounds of whatever it fills.
struct Paint {
    enum class Flow { Flat, Down, Across, Outward };
    Color from, to;
    Flow flow = Flow::Flat;
};

/// What the names in a drawing stand for this time: "robe" -> "azurite", "hat" -> "helmet".
using Roles = std::map<std::string, std::string, std::less<>>;

class Palette {
public:
    /// Reads lines of "name #rrggbb".
    explicit Palette(const std::filesystem::path& file);

    /// A colour or role name, then optionally "+20" (lighter), "-20" (darker) and "/50" (opacity), in
    /// percent.
    Color color(std::string_view text, const Roles& roles = {}) const;
    /// A colour, or two joined by '>' (top to bottom), '~' (left to right) or '@' (centre to rim).
    Paint paint(std::string_view text, const Roles& roles = {}) const;

    const std::map<std::string, Color, std::less<>>& colors() const { return m_colors; }

private:
    Color named(std::string_view name, const Roles& roles) const;

    std::map<std::string, Color, std::less<>> m_colors;
};

}  // namespace art
