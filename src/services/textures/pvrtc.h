// PVRTC at four bits a pixel, for square pictures whose side is a power of two and at least 4.
// Any other size is logged and gives nothing. What takes no texture is safe on worker threads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/texture.h"

namespace Pvrtc4Encoder {

using Bytes = std::vector<std::uint8_t>;

std::optional<Bytes> EncodeRgba4Bpp(const engine::Image& picture);
/// The colours run row by row.
std::optional<Bytes> EncodeRgba4BppRaw(int width, int height, std::span<const engine::Color> colors);
/// Ignores alpha.
std::optional<Bytes> EncodeRgb4Bpp(std::span<const engine::Color> colors, int width, int height);

/// The place of a block's packet: the bits of x and y interleaved, y lowest.
int GetMortonNumber(int x, int y);
std::uint32_t RotateRight(std::uint32_t value, int count);

}  // namespace Pvrtc4Encoder

namespace Pvrtc4Decoder {

std::optional<engine::Image> DecodeRgba4Bpp(std::span<const std::uint8_t> data, int width);
std::optional<engine::Image> DecodeRgb4Bpp(std::span<const std::uint8_t> data, int width);

}  // namespace Pvrtc4Decoder

namespace pvrtcuitl {

engine::TexturePtr compress(const engine::Image& picture);
std::optional<Pvrtc4Encoder::Bytes> compressRaw(int width, int height, std::span<const engine::Color> colors);

/// The largest power of two that is not above the longer side.
int calc2NWidth(int width, int height);

}  // namespace pvrtcuitl
