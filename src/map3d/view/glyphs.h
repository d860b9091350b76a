// Single characters as little pictures, for flags and seals.
#pragma once

#include "engine/gfx/texture.h"

namespace Glyphs {

/// White, with the character centred in the alpha.
engine::Image mask(char32_t character);

/// The character in paper white on a round seal.
engine::TexturePtr seal(char32_t character, engine::Color color);

}  // namespace Glyphs
