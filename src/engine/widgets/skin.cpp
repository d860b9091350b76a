/*
 * Holds the one shared skin and answers what depends on it or on a control's state: which ink
 * reads well on a sprite, and how bright a control is drawn.
 */
#include "engine/widgets/skin.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kHoverBrightness = 1.12f;
constexpr float kPressedBrightness = 0.82f;

bool lists(const std::vector<std::string>& patterns, std::string_view sprite) {
    return std::ranges::any_of(patterns, [sprite](std::string_view pattern) {
        if (!pattern.ends_with('*')) return sprite == pattern;
        return sprite.starts_with(pattern.substr(0, pattern.size() - 1));
    });
}

}  // namespace

std::optional<Color> Skin::inkOn(std::string_view sprite) const {
    // Light grounds must be asked first: "button_paper*" is among them, yet such names also match
    // the dark "button*".
    if (lists(lightGrounds, sprite)) return darkInk;
    if (lists(darkGrounds, sprite)) return lightInk;
    return std::nullopt;
}

Skin& skin() {
    static Skin instance;
    return instance;
}

Color responseTint(bool hovered, bool pressed) {
    // A press outranks hovering, as a control is often both at once.
    const float brightness = pressed ? kPressedBrightness : hovered ? kHoverBrightness : 1;
    return {brightness, brightness, brightness, 1};
}

}  // namespace engine
