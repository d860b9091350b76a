// The engine's own texture compression: opaque DXT1, an eighth of the size of RGBA.
#pragma once

#include "engine/gfx/image.h"

namespace engine {

enum class CompressionQuality { Fast, High };

/// A picture that is already compressed is returned as it is.
Image compressDxt1(const Image& image, CompressionQuality quality = CompressionQuality::Fast);

}  // namespace engine
