// Colours from packed numbers (0xRRGGBBAA) and from normals.
#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Misc {

/// Opaque: the low byte is ignored.
constexpr engine::Color IntColor24ToColor(std::uint32_t color) { return engine::Color::rgb(color >> 8); }

/// The alpha is the low byte itself, 0 to 255, so that any but 0 draws opaque. Portrait codes and scripts
/// were written to that.
constexpr engine::Color IntColor32ToColor(std::uint32_t color) {
    return IntColor24ToColor(color).withAlpha(static_cast<float>(color & 0xff));
}

/// The texel of a normal map, in which blue points up.
inline engine::Color Normal2Color(engine::Vec3 normal) {
    const engine::Vec3 shifted = (normal + 1.f) / 2.f;
    return {shifted.x, shifted.z, shifted.y, 1.f};
}

}  // namespace Misc
