// Single characters as little pictures, for flags and seals.
#pragma once

#include "engine/gfx/texture.h"

namespace Glyphs {

/// White, with the character centred in the alpha. Shared for as long as anything holds it.
engine::TexturePtr mask(char32_t character);

/// The character in paper white on a round seal.
engine::TexturePtr seal(char32_t character, engine::Color color);

}  // namespace Glyphs
