// Pictures in main memory, and their PNG and JPEG files. Row 0 is the bottom row. Safe on worker threads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// Alpha8 reads as white with that alpha. The last three are block-compressed, four bits to a pixel.
enum class PixelFormat { Alpha8, RGB24, RGBA32, ARGB32, ETC_RGB4, PVRTC_RGB4, DXT1 };

std::string_view nameOf(PixelFormat format);
bool isCompressed(PixelFormat format);

/// The number of bytes that a picture of this size and format takes.
std::size_t byteCount(int width, int height, PixelFormat format);

/// No picture file with a longer side is decoded.
inline constexpr int kMaxImageSide = 4096;

class Image {
public:
    Image() = default;
    /// A picture of zero bytes: transparent black.
    Image(int width, int height, PixelFormat format = PixelFormat::RGBA32);
    /// Throws std::invalid_argument unless there are exactly `byteCount` bytes.
    Image(int width, int height, PixelFormat format, std::vector<std::uint8_t> bytes);

    int width() const { return m_width; }
    int height() const { return m_height; }
    PixelFormat format() const { return m_format; }
    bool empty() const { return m_bytes.empty(); }
    std::span<const std::uint8_t> bytes() const { return m_bytes; }
    std::span<std::uint8_t> bytes() { return m_bytes; }

    // Pixel access is for the uncompressed formats. Reading beyond an edge gives the nearest pixel;
    // writing there does nothing.
    Color32 pixel(int x, int y) const;
    void setPixel(int x, int y, Color32 color);
    void fill(Color32 color);
    /// The bilinear sample at texture coordinates 0..1.
    Color sample(float u, float v) const;
    /// Every pixel, at index y * width + x; none of a compressed picture.
    std::vector<Color> colors() const;
    /// Throws std::invalid_argument when either format is compressed.
    Image converted(PixelFormat format) const;

private:
    int m_width = 0;
    int m_height = 0;
    PixelFormat m_format = PixelFormat::RGBA32;
    std::vector<std::uint8_t> m_bytes;
};

/// Decodes the bytes of a PNG or JPEG file into RGBA32, or RGB24 when it has no transparency.
/// Gives nothing for any other content, for a side above `kMaxImageSide`, and for a JPEG of more scans than
/// an encoder makes.
std::optional<Image> decodeImage(std::string_view file);

/// The bytes of a PNG file of an uncompressed picture.
std::string encodePng(const Image& image);

}  // namespace engine
