// The bridge to the ETC1 encoder. Sizes are cut down to whole blocks of 4 by 4 pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/texture.h"

namespace etc1util {

struct CompressInfo {
    int width;
    int height;
    int length;  ///< of the encoder's output: a 16-byte header and the blocks

    bool operator==(const CompressInfo&) const = default;
};

CompressInfo get_etc_compress_info(int width, int height);

/// The bytes of an incomplete last pixel become 0.
std::vector<std::uint8_t> argb2rgba(std::span<const std::uint8_t> argb);

/// Writes the header and the blocks into `out`. Gives 0 on success.
int encode_as_etc1(std::span<const std::uint8_t> rgba, int width, int height, std::span<std::uint8_t> out);

/// Takes RGBA32 and ARGB32; null for another format and when the encoder fails.
engine::TexturePtr compress(const engine::Image& picture);

/// As `compress`, on plain bytes and so on any thread. Another format is logged.
std::optional<engine::Image> compressRaw(int width, int height, std::span<const std::uint8_t> data,
                                         engine::PixelFormat format);

}  // namespace etc1util
