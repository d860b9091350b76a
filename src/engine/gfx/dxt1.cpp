/*
 * Packs a picture into blocks of 4 by 4 pixels, 8 bytes each. For each block `encode` takes two
 * far-apart colours as ends, stores them in 16 bits each and gives every pixel the number of the
 * nearest of four colours on the line between them. Alpha has no part in the choice.
 */
#include "engine/gfx/dxt1.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

constexpr int kSide = 4;

using Block = std::array<Color32, kSide * kSide>;

int distance(Color32 a, Color32 b) {
    const auto square = [](int value) { return value * value; };
    return square(a.r - b.r) + square(a.g - b.g) + square(a.b - b.b);
}

Color32 farthestFrom(Color32 color, const Block& block) {
    return std::ranges::max(block, {}, [color](Color32 other) { return distance(color, other); });
}

/// The two colours between which the others are approximated.
std::pair<Color32, Color32> endsOf(const Block& block, CompressionQuality quality) {
    const auto reach = [&block](Color32 color) { return distance(color, farthestFrom(color, block)); };
    // High tries all 16 pixels as the start and so finds the pair farthest apart; Fast goes from
    // the first pixel to the farthest, and from there to the farthest again.
    const Color32 first = quality == CompressionQuality::High ? std::ranges::max(block, {}, reach)
                                                              : farthestFrom(block[0], block);
    return {first, farthestFrom(first, block)};
}

std::uint32_t to565(Color32 color) {
    const auto scaled = [](std::uint32_t channel, std::uint32_t full) {
        // Adding 127 rounds to the nearest: 128 of 255 becomes 16 of 31, where plain division
        // would give 15.
        return (channel * full + 127) / 255;
    };
    return scaled(color.r, 31) << 11 | scaled(color.g, 63) << 5 | scaled(color.b, 31);
}

/// Two colours, the greater first, and then two bits for each pixel.
std::uint64_t encode(const Block& block, CompressionQuality quality) {
    auto [high, low] = endsOf(block, quality);
    // The order of the ends tells a DXT1 decoder the mode: with the first not greater, it would
    // read number 3 as black instead of a fourth blend.
    if (to565(high) < to565(low)) std::swap(high, low);
    std::uint64_t bits = to565(high) | to565(low) << 16;
    // With equal ends all numbers stay 0, which means the first colour in either mode.
    if (to565(high) == to565(low)) return bits;

    const auto towardLow = [from = toColor(high), to = toColor(low)](float t) {
        return toColor32(lerp(from, to, t));
    };
    // The order is the format's numbering: 0 and 1 are the ends, 2 lies a third of the way to the
    // low one, 3 two thirds.
    const std::array palette{high, low, towardLow(1.f / 3.f), towardLow(2.f / 3.f)};
    for (int shift = 32; const Color32 pixel : block) {
        const auto* nearest =
            std::ranges::min_element(palette, {}, [pixel](Color32 c) { return distance(c, pixel); });
        bits |= static_cast<std::uint64_t>(nearest - palette.data()) << shift;
        shift += 2;
    }
    return bits;
}

}  // namespace

Image compressDxt1(const Image& image, CompressionQuality quality) {
    if (isCompressed(image.format())) return image;
    Image result(image.width(), image.height(), PixelFormat::DXT1);
    auto out = result.bytes().begin();
    for (int y = 0; y < image.height(); y += kSide) {
        for (int x = 0; x < image.width(); x += kSide) {
            Block block;
            for (int i = 0; i < kSide * kSide; ++i) block[i] = image.pixel(x + i % kSide, y + i / kSide);
            const std::uint64_t bits = encode(block, quality);
            // Lowest byte first, as the format lays it out, whatever the machine's own byte order.
            for (int shift = 0; shift < 64; shift += 8) *out++ = static_cast<std::uint8_t>(bits >> shift);
        }
    }
    return result;
}

}  // namespace engine
