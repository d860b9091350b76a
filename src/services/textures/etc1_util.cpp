/*
 * Compresses RGBA or ARGB pictures to ETC1. compress checks the format and wraps the result in a
 * texture, while compressRaw does the work on plain bytes: it reorders ARGB, sizes the output with
 * get_etc_compress_info, and calls encode_as_etc1. The encoder's output starts with a PKM header,
 * which is cut off before the blocks become an image.
 */
#include "services/textures/etc1_util.h"

#include <algorithm>

#include <android/ETC1/etc1.h>

#include "base/log.h"

using engine::PixelFormat;

namespace etc1util {
namespace {

constexpr int kBlockSide = 4;
constexpr std::size_t kRgbaBytes = 4;
constexpr std::size_t kRgbBytes = 3;

bool accepts(PixelFormat format) { return format == PixelFormat::RGBA32 || format == PixelFormat::ARGB32; }

}  // namespace

// 10 by 7 pixels become 8 by 4, which is 2 blocks of 8 bytes and the 16-byte header: 32 bytes. A
// side under 4 becomes 0, which encode_as_etc1 refuses.
CompressInfo get_etc_compress_info(int width, int height) {
    const int across = width / kBlockSide;
    const int up = height / kBlockSide;
    return {across * kBlockSide, up * kBlockSide,
            across * up * ETC1_ENCODED_BLOCK_SIZE + ETC_PKM_HEADER_SIZE};
}

std::vector<std::uint8_t> argb2rgba(std::span<const std::uint8_t> argb) {
    std::vector<std::uint8_t> rgba(argb.size());
    for (std::size_t at = 0; at + kRgbaBytes <= argb.size(); at += kRgbaBytes) {
        const auto pixel = argb.subspan(at, kRgbaBytes);
        // Starting the copy at the second byte and wrapping round turns A R G B into R G B A.
        std::ranges::rotate_copy(pixel, pixel.begin() + 1, &rgba[at]);
    }
    return rgba;
}

int encode_as_etc1(std::span<const std::uint8_t> rgba, int width, int height, std::span<std::uint8_t> out) {
    const CompressInfo info = get_etc_compress_info(width, height);
    if (info.width <= 0 || info.height <= 0 || std::ssize(out) < info.length) return 1;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    if (rgba.size() < pixels * kRgbaBytes) return 1;

    std::vector<std::uint8_t> rgb(pixels * kRgbBytes);
    for (std::size_t i = 0; i < pixels; ++i)
        std::copy_n(&rgba[i * kRgbaBytes], kRgbBytes, &rgb[i * kRgbBytes]);
    etc1_pkm_format_header(out.data(), info.width, info.height);
    // The row stride uses the full width, so columns that were cut off are stepped over. At width
    // 10, 8 pixels of each 30-byte row are encoded.
    return etc1_encode_image(rgb.data(), info.width, info.height, kRgbBytes, width * kRgbBytes,
                             &out[ETC_PKM_HEADER_SIZE]);
}

engine::TexturePtr compress(const engine::Image& picture) {
    // Tested here too, so that another format gives null without the warning of compressRaw.
    if (!accepts(picture.format())) return nullptr;
    auto compressed = compressRaw(picture.width(), picture.height(), picture.bytes(), picture.format());
    return compressed ? std::make_shared<engine::Texture>(std::move(*compressed)) : nullptr;
}

std::optional<engine::Image> compressRaw(int width, int height, std::span<const std::uint8_t> data,
                                         PixelFormat format) {
    if (!accepts(format)) {
        Log::warning("err fmt:{0}", engine::nameOf(format));
        return std::nullopt;
    }
    // Declared outside the condition because `data` may point into it until the encoding is done.
    std::vector<std::uint8_t> reordered;
    if (format == PixelFormat::ARGB32) data = reordered = argb2rgba(data);

    const CompressInfo info = get_etc_compress_info(width, height);
    // Negative sizes can give a negative length, which would turn into a huge allocation if cast
    // unclamped.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(std::max(info.length, 0)));
    if (encode_as_etc1(data, width, height, out) != 0) return std::nullopt;
    return engine::Image(info.width, info.height, PixelFormat::ETC_RGB4,
                         {out.begin() + ETC_PKM_HEADER_SIZE, out.end()});
}

}  // namespace etc1util
