/*
 * Sizes, reads, writes and converts pictures held as one run of bytes, row after row with no
 * padding. The table of formats says how many bytes a pixel takes, and the size of a picture and
 * the place of a pixel are worked out from it. Filling, sampling and listing colours go through
 * pixel() and setPixel(), while converting a whole picture runs a loop compiled for each pair of
 * uncompressed formats. Both routes must agree on the order of the channels.
 */
#include "engine/gfx/image.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

struct FormatFacts {
    std::string_view name;
    std::size_t bytesPerPixel;  // 0 for the compressed formats
};

// Indexed by the value of the PixelFormat, so the rows must stand in the order of its enumerators.
constexpr std::array<FormatFacts, 7> kFormats{{
    {"Alpha8", 1},
    {"RGB24", 3},
    {"RGBA32", 4},
    {"ARGB32", 4},
    {"ETC_RGB4", 0},
    {"PVRTC_RGB4", 0},
    {"DXT1", 0},
}};

// A block of 4 by 4 pixels takes 8 bytes: 64 bits over 16 pixels, four bits each.
constexpr std::size_t kBlockSide = 4;
constexpr std::size_t kBlockBytes = 8;

const FormatFacts& factsOf(PixelFormat format) { return kFormats[static_cast<std::size_t>(format)]; }

std::size_t offsetOf(const Image& image, int x, int y) {
    // y is widened before the multiplication, so that the offset is not worked out in an int.
    return (static_cast<std::size_t>(y) * image.width() + x) * factsOf(image.format()).bytesPerPixel;
}

}  // namespace

std::string_view nameOf(PixelFormat format) { return factsOf(format).name; }

bool isCompressed(PixelFormat format) { return factsOf(format).bytesPerPixel == 0; }

std::size_t byteCount(int width, int height, PixelFormat format) {
    // Checked before the casts, which would turn -1 into a huge unsigned number.
    if (width < 0 || height < 0) throw std::invalid_argument("a picture cannot have a negative size");
    const auto columns = static_cast<std::size_t>(width);
    const auto rows = static_cast<std::size_t>(height);
    if (!isCompressed(format)) return columns * rows * factsOf(format).bytesPerPixel;
    // Rounds up, since a block partly used is stored whole: 5 by 5 pixels take 2 by 2 blocks, or
    // 32 bytes.
    const auto blocks = [](std::size_t pixels) { return (pixels + kBlockSide - 1) / kBlockSide; };
    return blocks(columns) * blocks(rows) * kBlockBytes;
}

Image::Image(int width, int height, PixelFormat format)
    : m_width(width), m_height(height), m_format(format), m_bytes(byteCount(width, height, format)) {}

Image::Image(int width, int height, PixelFormat format, std::vector<std::uint8_t> bytes)
    : m_width(width), m_height(height), m_format(format), m_bytes(std::move(bytes)) {
    // The bytes are already moved into the member, so it is the member that is measured and not
    // the parameter.
    if (m_bytes.size() != byteCount(width, height, format)) {
        throw std::invalid_argument("the bytes do not fit the picture's size and format");
    }
}

Color32 Image::pixel(int x, int y) const {
    assert(!isCompressed(m_format));
    // An empty picture has no nearest pixel, and clamp() needs an upper bound, here the side less
    // 1, that is not below 0.
    if (empty()) return {};
    const std::uint8_t* p =
        &m_bytes[offsetOf(*this, std::clamp(x, 0, m_width - 1), std::clamp(y, 0, m_height - 1))];
    switch (m_format) {
        case PixelFormat::Alpha8: return {255, 255, 255, p[0]};
        case PixelFormat::RGB24: return {p[0], p[1], p[2], 255};
        case PixelFormat::ARGB32: return {p[1], p[2], p[3], p[0]};
        default: return {p[0], p[1], p[2], p[3]};
    }
}

void Image::setPixel(int x, int y, Color32 color) {
    assert(!isCompressed(m_format));
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    const bool alphaFirst = m_format == PixelFormat::Alpha8 || m_format == PixelFormat::ARGB32;
    // Laid out so that the bytes to store come first: Alpha8 takes one and keeps the alpha alone,
    // RGB24 takes three and drops the alpha, and the other two take all four.
    const auto channels = alphaFirst ? std::array{color.a, color.r, color.g, color.b}
                                     : std::array{color.r, color.g, color.b, color.a};
    std::copy_n(channels.data(), factsOf(m_format).bytesPerPixel, &m_bytes[offsetOf(*this, x, y)]);
}

void Image::fill(Color32 color) {
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) setPixel(x, y, color);
    }
}

Color Image::sample(float u, float v) const {
    // Pixel centres lie at half steps. With a width of 4, u = 0.5 gives fx = 1.5, so pixels 1 and
    // 2 are mixed in equal parts.
    const float fx = u * static_cast<float>(m_width) - 0.5f;
    const float fy = v * static_cast<float>(m_height) - 0.5f;
    // A plain cast would round towards zero. Here u = 0 gives fx = -0.5 and x = -1, which pixel()
    // clamps to column 0, so both neighbours are the edge pixel and its colour is kept.
    const int x = static_cast<int>(std::floor(fx));
    const int y = static_cast<int>(std::floor(fy));
    const auto alongRow = [&](int row) {
        return lerp(toColor(pixel(x, row)), toColor(pixel(x + 1, row)), fx - static_cast<float>(x));
    };
    return lerp(alongRow(y), alongRow(y + 1), fy - static_cast<float>(y));
}

std::vector<Color> Image::colors() const {
    std::vector<Color> all;
    if (isCompressed(m_format)) return all;
    all.reserve(static_cast<std::size_t>(m_width) * m_height);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) all.push_back(toColor(pixel(x, y)));
    }
    return all;
}

namespace {

template <PixelFormat From>
Color32 load(const std::uint8_t* p) {
    // The channel orders must match those in pixel(), and store() must be the reverse of this.
    if constexpr (From == PixelFormat::Alpha8) return {255, 255, 255, p[0]};
    else if constexpr (From == PixelFormat::RGB24) return {p[0], p[1], p[2], 255};
    else if constexpr (From == PixelFormat::ARGB32) return {p[1], p[2], p[3], p[0]};
    else return {p[0], p[1], p[2], p[3]};
}

template <PixelFormat To>
void store(std::uint8_t* p, Color32 color) {
    if constexpr (To == PixelFormat::Alpha8) {
        p[0] = color.a;
    } else if constexpr (To == PixelFormat::RGB24) {
        p[0] = color.r, p[1] = color.g, p[2] = color.b;
    } else if constexpr (To == PixelFormat::ARGB32) {
        p[0] = color.a, p[1] = color.r, p[2] = color.g, p[3] = color.b;
    } else {
        p[0] = color.r, p[1] = color.g, p[2] = color.b, p[3] = color.a;
    }
}

template <PixelFormat From, PixelFormat To>
void convertPixels(const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
    constexpr std::size_t kFrom = kFormats[static_cast<std::size_t>(From)].bytesPerPixel;
    constexpr std::size_t kTo = kFormats[static_cast<std::size_t>(To)].bytesPerPixel;
    for (std::size_t i = 0; i < count; ++i) store<To>(to + i * kTo, load<From>(from + i * kFrom));
}

using Converter = void (*)(const std::uint8_t*, std::uint8_t*, std::size_t);

template <PixelFormat From>
Converter converterFrom(PixelFormat to) {
    switch (to) {
        case PixelFormat::Alpha8: return convertPixels<From, PixelFormat::Alpha8>;
        case PixelFormat::RGB24: return convertPixels<From, PixelFormat::RGB24>;
        case PixelFormat::ARGB32: return convertPixels<From, PixelFormat::ARGB32>;
        // Any format not listed is taken as RGBA32, so compressed ones must be turned away before
        // they get here, as converted() does.
        default: return convertPixels<From, PixelFormat::RGBA32>;
    }
}

Converter converter(PixelFormat from, PixelFormat to) {
    switch (from) {
        case PixelFormat::Alpha8: return converterFrom<PixelFormat::Alpha8>(to);
        case PixelFormat::RGB24: return converterFrom<PixelFormat::RGB24>(to);
        case PixelFormat::ARGB32: return converterFrom<PixelFormat::ARGB32>(to);
        default: return converterFrom<PixelFormat::RGBA32>(to);
    }
}

}  // namespace

// The whole picture in one go, as a frame's screenshot is converted.
Image Image::converted(PixelFormat format) const {
    if (format == m_format) return *this;
    if (isCompressed(m_format) || isCompressed(format)) {
        throw std::invalid_argument("compressed pictures are not converted");
    }
    Image result(m_width, m_height, format);
    converter(m_format, format)(m_bytes.data(), result.m_bytes.data(),
                                static_cast<std::size_t>(m_width) * m_height);
    return result;
}

}  // namespace engine
