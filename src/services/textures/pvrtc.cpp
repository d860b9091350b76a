/*
 * Encodes square pictures to PVRTC at four bits a pixel and decodes them again. Both directions
 * work on a PacketGrid, which holds the packets in Morton order and blends the colours of four
 * neighbouring packets for each pixel. The encoder first gives every packet its two colours, then
 * picks two modulation bits a pixel against the blended colours; the decoder reads those bits to
 * mix the same blend. The public functions convert between colours, images, bytes and textures
 * around these two.
 */
#include "services/textures/pvrtc.h"

#include <algorithm>
#include <bit>

#include "base/log.h"
#include "services/textures/pvrtc_block.h"

using engine::Color;
using engine::Color32;
using engine::Image;
using engine::PixelFormat;

namespace {

constexpr int kSide = Pvrtc4Block::kSide;
constexpr int kPixelsPerBlock = kSide * kSide;

/// Bit b of the index moved to bit 2b.
constexpr std::array<int, 256> MORTON_TABLE = [] {
    std::array<int, 256> table{};
    for (int index = 0; index < 256; ++index) {
        // Index 5 has bits 0 and 2 set, which move to bits 0 and 4, giving 17.
        for (int bit = 0; bit < 8; ++bit) table[index] |= (index >> bit & 1) << 2 * bit;
    }
    return table;
}();

bool refuse(std::string_view why) {
    Log::error(why);
    return false;
}

bool acceptsSize(int width, int height) {
    if (width != height) return refuse("picture is not square");
    // The first test also screens out zero and negative sides before the cast to unsigned.
    if (width < kSide || !std::has_single_bit(static_cast<unsigned>(width)))
        return refuse("side is not a power of two");
    return true;
}

Vector4Int toVector(Color32 color) { return {color.r, color.g, color.b, color.a}; }

Color32 toBytes(Vector4Int color) {
    // The conversion keeps only the low byte, so each component must already lie between 0 and
    // 255.
    const glm::vec<4, std::uint8_t> bytes(color);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

int dot(Vector4Int a, Vector4Int b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

/// The packets of one picture, in the order in which they are stored.
class PacketGrid {
public:
    /// Colours A and B at one pixel, times 16.
    struct Span {
        Vector4Int a{0};
        Vector4Int b{0};
    };

    explicit PacketGrid(int side)
        : blocks(side / kSide), packets(static_cast<std::size_t>(blocks) * blocks) {}

    /// The grid wraps at its edges.
    Pvrtc4Block& at(int x, int y) {
        // The mask works as a remainder because the number of blocks is a power of two. With 4
        // blocks, -1 becomes 3 and 4 becomes 0.
        return packets[Pvrtc4Encoder::GetMortonNumber(x & (blocks - 1), y & (blocks - 1))];
    }

    // `pixel` runs from 0 to 15, row by row within the block. Pixels in the first two columns
    // blend with the packets to the left, the others with those to the right, and rows likewise
    // with above and below. Pixel 5, at column 1 and row 1, starts from block x - 1, y - 1; pixel
    // 10, at column 2 and row 2, starts from the block itself.
    Span spanAt(int x, int y, int pixel) {
        const int x0 = pixel % kSide < 2 ? x - 1 : x;
        const int y0 = pixel / kSide < 2 ? y - 1 : y;
        Span span;
        for (int corner = 0; corner < 4; ++corner) {
            // The corners run upper left, upper right, lower left, lower right, and
            // BILINEAR_FACTORS must keep that order.
            const Pvrtc4Block& packet = at(x0 + corner % 2, y0 + corner / 2);
            span.a += packet.GetColorRgbaA() * Pvrtc4Block::BILINEAR_FACTORS[pixel][corner];
            span.b += packet.GetColorRgbaB() * Pvrtc4Block::BILINEAR_FACTORS[pixel][corner];
        }
        return span;
    }

    void forEachBlock(const auto& visit) {
        for (int y = 0; y < blocks; ++y) {
            for (int x = 0; x < blocks; ++x) visit(x, y);
        }
    }

    // Must stay declared before `packets`, whose size the constructor computes from it.
    const int blocks;
    std::vector<Pvrtc4Block> packets;
};

Vector4Int pixelOf(const Image& picture, int blockX, int blockY, int pixel) {
    return toVector(picture.pixel(blockX * kSide + pixel % kSide, blockY * kSide + pixel / kSide));
}

/// The nearest of the weights 0, 3/8, 5/8 and 1, whose boundaries lie at 3, 8 and 13 sixteenths.
std::uint32_t modulationOf(Vector4Int color, const PacketGrid::Span& span) {
    const Vector4Int reach = span.b - span.a;
    // Places the colour on the line from A to B; projection / length is that place in sixteenths.
    // With red alone, A = 0, B = 16 and a colour of 10, the ratio is 160 * 256 * 16 / 65536 = 10,
    // which passes 3 and 8 and gives 2, the weight 5/8. Where A equals B both numbers are 0 and
    // the result is 0. Since components times 16 reach at most 4080, the products fit in an int.
    const int projection = dot(color * 16 - span.a, reach) * 16;
    const int length = dot(reach, reach);
    return (projection > 3 * length) + (projection > 8 * length) + (projection > 13 * length);
}

std::optional<Image> toPicture(int width, int height, std::span<const Color> colors, PixelFormat format) {
    // The size is tested first, so the product is taken of positive sides only. Colours beyond the
    // picture are ignored.
    if (!acceptsSize(width, height) || colors.size() < static_cast<std::size_t>(width) * height)
        return std::nullopt;
    Image picture(width, height, format);
    for (int i = 0; i < width * height; ++i)
        picture.setPixel(i % width, i / width, engine::toColor32(colors[i]));
    return picture;
}

std::optional<Image> decode(std::span<const std::uint8_t> data, int width, PixelFormat format) {
    if (!acceptsSize(width, width) || data.size() < engine::byteCount(width, width, PixelFormat::PVRTC_RGB4))
        return std::nullopt;
    PacketGrid grid(width);
    for (std::size_t i = 0; i < grid.packets.size(); ++i) {
        // The data is in Morton order as the grid is, so packets are filled straight through and
        // only at() translates coordinates.
        grid.packets[i].InitFromBytes(data.subspan(i * Pvrtc4Block::kBytes).first<Pvrtc4Block::kBytes>());
    }

    Image picture(width, width, format);
    grid.forEachBlock([&](int x, int y) {
        for (int pixel = 0; pixel < kPixelsPerBlock; ++pixel) {
            const auto [a, b] = grid.spanAt(x, y, pixel);
            // Pixel p has its two bits at 2p, so pixel 5 reads bits 10 and 11.
            const auto& w = Pvrtc4Block::WEIGHTS[grid.at(x, y).modulationData >> 2 * pixel & 3];
            // Alpha has weights of its own. The shift divides by 128: 16 for the scale of spanAt
            // and 8 for that of the weights.
            const Vector4Int color =
                (a * Vector4Int(w[0], w[0], w[0], w[2]) + b * Vector4Int(w[1], w[1], w[1], w[3])) >> 7;
            picture.setPixel(x * kSide + pixel % kSide, y * kSide + pixel / kSide, toBytes(color));
        }
    });
    return picture;
}

}  // namespace

namespace Pvrtc4Encoder {

int GetMortonNumber(int x, int y) {
    // For x = 3 and y = 1 the table gives 5 and 1, so the result is 5 << 1 | 1 = 11. The high
    // bytes go through the same table and land 16 bits further up.
    return MORTON_TABLE[y >> 8] << 16 | MORTON_TABLE[x >> 8] << 17 | MORTON_TABLE[x & 255] << 1 |
           MORTON_TABLE[y & 255];
}

std::uint32_t RotateRight(std::uint32_t value, int count) { return std::rotr(value, count); }

std::optional<Bytes> EncodeRgba4Bpp(const Image& picture) {
    if (!acceptsSize(picture.width(), picture.height()) || engine::isCompressed(picture.format()))
        return std::nullopt;
    PacketGrid grid(picture.width());
    grid.forEachBlock([&](int x, int y) {
        // Low and high are taken for each component apart, so they need not be colours of the
        // picture. A block of pure red and pure blue gives black and magenta.
        Vector4Int low(255);
        Vector4Int high(0);
        for (int pixel = 0; pixel < kPixelsPerBlock; ++pixel) {
            low = glm::min(low, pixelOf(picture, x, y, pixel));
            high = glm::max(high, pixelOf(picture, x, y, pixel));
        }
        grid.at(x, y).SetColorA(toBytes(low));
        grid.at(x, y).SetColorB(toBytes(high));
    });
    // A pixel blends four packets, so all must have their colours first.
    grid.forEachBlock([&](int x, int y) {
        std::uint32_t& bits = grid.at(x, y).modulationData;
        for (int pixel = 0; pixel < kPixelsPerBlock; ++pixel) {
            // Each value is added at the two lowest bits and then rotated out of the way. Pixel p
            // is rotated 16 - p times in all, which leaves it at bit 2p, where decode looks for
            // it. The sum does not carry as long as the field starts at zero. The span is read
            // back from the packets, so the choice is made against the colours as stored.
            bits =
                RotateRight(bits + modulationOf(pixelOf(picture, x, y, pixel), grid.spanAt(x, y, pixel)), 2);
        }
    });

    Bytes bytes;
    // The packets already lie in Morton order, so they are written out as they stand.
    for (const Pvrtc4Block& packet : grid.packets)
        std::ranges::copy(packet.GetAsByteArray(), std::back_inserter(bytes));
    return bytes;
}

std::optional<Bytes> EncodeRgba4BppRaw(int width, int height, std::span<const Color> colors) {
    // RGBA32 keeps the alpha, which then takes part in the choice of colours and weights.
    const std::optional<Image> picture = toPicture(width, height, colors, PixelFormat::RGBA32);
    return picture ? EncodeRgba4Bpp(*picture) : std::nullopt;
}

// Where every alpha is full, every packet takes the opaque forms and alpha adds nothing to a projection.
std::optional<Bytes> EncodeRgb4Bpp(std::span<const Color> colors, int width, int height) {
    const std::optional<Image> picture = toPicture(width, height, colors, PixelFormat::RGB24);
    return picture ? EncodeRgba4Bpp(*picture) : std::nullopt;
}

}  // namespace Pvrtc4Encoder

namespace Pvrtc4Decoder {

std::optional<Image> DecodeRgba4Bpp(std::span<const std::uint8_t> data, int width) {
    return decode(data, width, PixelFormat::RGBA32);
}

std::optional<Image> DecodeRgb4Bpp(std::span<const std::uint8_t> data, int width) {
    return decode(data, width, PixelFormat::RGB24);
}

}  // namespace Pvrtc4Decoder

namespace pvrtcuitl {

engine::TexturePtr compress(const Image& picture) {
    std::optional<Pvrtc4Encoder::Bytes> bytes = Pvrtc4Encoder::EncodeRgba4Bpp(picture);
    if (!bytes) return nullptr;
    return std::make_shared<engine::Texture>(
        Image(picture.width(), picture.height(), PixelFormat::PVRTC_RGB4, std::move(*bytes)));
}

std::optional<Pvrtc4Encoder::Bytes> compressRaw(int width, int height, std::span<const Color> colors) {
    return Pvrtc4Encoder::EncodeRgba4BppRaw(width, height, colors);
}

// For 300 by 200 the longer side is 300 and the result 256. A longer side of 0 has no power of two
// below it and is returned as it is.
int calc2NWidth(int width, int height) {
    constexpr unsigned kBitsConsidered = (1u << 28) - 1;
    const int longer = std::max(width, height);
    const auto side = static_cast<int>(std::bit_floor(static_cast<unsigned>(longer) & kBitsConsidered));
    return side != 0 ? side : longer;
}

}  // namespace pvrtcuitl
