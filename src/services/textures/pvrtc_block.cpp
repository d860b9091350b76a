/*
 * Packs two colours into the narrow channels of a packet, unpacks them, and moves whole packets to
 * and from their eight bytes. The setters pick an opaque or a translucent form by the colour's
 * alpha and record it in a flag that the getters rely on, so a colour field and its flag must
 * change together. The byte functions move the raw fields without converting channels.
 */
#include "services/textures/pvrtc_block.h"

namespace {

/// Conversions between bytes and channels of fewer bits, indexed by the number of bits and the value.
namespace BitScale {

using Table = std::array<std::array<std::uint8_t, 256>, 6>;

constexpr Table tabulate(auto convert) {
    // Rows 0 to 2 stay zero, as no channel that is looked up is narrower than three bits. In
    // `kTo8`, entries above a row's widest value wrap, but `unpack` masks its index and does not
    // reach them.
    Table table{};
    for (int bits = 3; bits <= 5; ++bits) {
        for (int value = 0; value < 256; ++value)
            table[bits][value] = static_cast<std::uint8_t>(convert(value, (1 << bits) - 1));
    }
    return table;
}

constexpr Table kTo8 = tabulate([](int value, int full) { return value * 255 / full; });
// With 5 bits, 200 becomes 6200 / 255 = 24 here and 25 in `kCeil`; `kTo8` turns those into 197 and
// 205, on either side of 200.
constexpr Table kFloor = tabulate([](int value, int full) { return value * full / 255; });
constexpr Table kCeil = tabulate([](int value, int full) { return (value * full + 254) / 255; });

}  // namespace BitScale

/// The widths of the channels, which are packed alpha, red, green, blue from the high bits down.
struct Form {
    int r, g, b, a;
};

constexpr int kAlphaBits = 3;
constexpr int kFullAlpha = 7;
// Both forms of A fill 14 bits and both forms of B 15, so the flag changes how the bits are read
// and not how many there are.
constexpr Form kOpaqueA{5, 5, 4, 0};
constexpr Form kTranslucentA{4, 4, 3, kAlphaBits};
constexpr Form kOpaqueB{5, 5, 5, 0};
constexpr Form kTranslucentB{4, 4, 4, kAlphaBits};

std::uint32_t pack(engine::Color32 color, Form form, const BitScale::Table& rounding) {
    std::uint32_t bits = form.a > 0 ? rounding[form.a][color.a] : 0;
    bits = bits << form.r | rounding[form.r][color.r];
    bits = bits << form.g | rounding[form.g][color.g];
    return bits << form.b | rounding[form.b][color.b];
}

Vector4Int unpack(std::uint32_t bits, Form form) {
    const auto field = [bits](int shift, int width) {
        return BitScale::kTo8[width][bits >> shift & ((1u << width) - 1)];
    };
    return {field(form.g + form.b, form.r), field(form.b, form.g), field(0, form.b),
            form.a > 0 ? field(form.r + form.g + form.b, form.a) : 255};
}

}  // namespace

const std::array<std::array<int, 4>, 16> Pvrtc4Block::BILINEAR_FACTORS = [] {
    // A packet's colours belong to its pixel 2; these are the quarters taken from the packet at or before it.
    constexpr std::array kFromEarlier{2, 1, 4, 3};
    std::array<std::array<int, 4>, 16> factors{};
    for (std::size_t pixel = 0; pixel < factors.size(); ++pixel) {
        // The two axes multiply: pixel 1 has x = 1 and y = 2, which gives {2, 6, 2, 6}. The four
        // add up to 4 * 4 = 16 for every pixel.
        const int x = kFromEarlier[pixel % kSide];
        const int y = kFromEarlier[pixel / kSide];
        factors[pixel] = {x * y, (kSide - x) * y, x * (kSide - y), (kSide - x) * (kSide - y)};
    }
    return factors;
}();

void Pvrtc4Block::SetColorA(engine::Color32 color) {
    colorAIsOpaque = BitScale::kFloor[kAlphaBits][color.a] == kFullAlpha;
    colorA = pack(color, colorAIsOpaque ? kOpaqueA : kTranslucentA, BitScale::kFloor);
}

void Pvrtc4Block::SetColorB(engine::Color32 color) {
    // Rounding up makes B opaque from an alpha of 219, while A, rounded down, needs 255; at 230
    // the two take different forms.
    colorBIsOpaque = BitScale::kCeil[kAlphaBits][color.a] == kFullAlpha;
    colorB = pack(color, colorBIsOpaque ? kOpaqueB : kTranslucentB, BitScale::kCeil);
}

Vector4Int Pvrtc4Block::GetColorRgbaA() const {
    return unpack(colorA, colorAIsOpaque ? kOpaqueA : kTranslucentA);
}
Vector4Int Pvrtc4Block::GetColorRgbaB() const {
    return unpack(colorB, colorBIsOpaque ? kOpaqueB : kTranslucentB);
}

std::array<std::uint8_t, Pvrtc4Block::kBytes> Pvrtc4Block::GetAsByteArray() const {
    // From the low bit: punch-through, 14 bits of A, its flag, 15 bits of B, its flag. The 64-bit
    // type is needed because a 32-bit value cannot be shifted by 32.
    const std::uint64_t colors = std::uint32_t{usePunchthroughAlpha} | colorA << 1 |
                                 std::uint32_t{colorAIsOpaque} << 15 | colorB << 16 |
                                 std::uint32_t{colorBIsOpaque} << 31;
    const std::uint64_t packet = colors << 32 | modulationData;
    std::array<std::uint8_t, kBytes> bytes{};
    for (std::size_t i = 0; i < kBytes; ++i) bytes[i] = static_cast<std::uint8_t>(packet >> 8 * i);
    return bytes;
}

void Pvrtc4Block::InitFromBytes(std::span<const std::uint8_t, kBytes> data) {
    std::uint64_t packet = 0;
    for (std::size_t i = 0; i < kBytes; ++i) packet |= std::uint64_t{data[i]} << 8 * i;
    const auto colors = static_cast<std::uint32_t>(packet >> 32);
    modulationData = static_cast<std::uint32_t>(packet);
    usePunchthroughAlpha = (colors & 1) != 0;
    colorA = colors >> 1 & 0x3fff;
    colorAIsOpaque = (colors >> 15 & 1) != 0;
    colorB = colors >> 16 & 0x7fff;
    colorBIsOpaque = colors >> 31 != 0;
}
