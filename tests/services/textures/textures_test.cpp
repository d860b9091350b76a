/*
 * Checks the texture compressors, the scaling and rotation of pictures, and some colour and noise
 * helpers against values worked out by hand. Pictures are a few pixels wide, so whole results can
 * be compared byte by byte. Rows run from the bottom up throughout. `TextureCompressUtil` picks
 * its compressor by the global `fmt`, which its test changes and puts back.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "base/scoped.h"
#include "services/textures/colors.h"
#include "services/textures/etc1_util.h"
#include "services/textures/noise_helper.h"
#include "services/textures/pvrtc.h"
#include "services/textures/texture_compress.h"
#include "services/textures/texture_helper.h"

using engine::Color32;
using engine::Image;
using engine::PixelFormat;
using testing::ElementsAre;

namespace {

/// A picture whose alphas are these values, row by row from the bottom.
Image shades(int width, std::vector<std::uint8_t> values) {
    // Alpha8 takes one byte a pixel, so the bytes of a result can be read as its pixels.
    const int height = static_cast<int>(values.size()) / width;
    return Image(width, height, PixelFormat::Alpha8, std::move(values));
}

std::vector<std::uint8_t> bytesOf(const Image& image) { return {image.bytes().begin(), image.bytes().end()}; }

engine::TexturePtr blank(int width, int height, PixelFormat format = PixelFormat::RGBA32) {
    return std::make_shared<engine::Texture>(Image(width, height, format));
}

TEST(Pvrtc, AGreyRampMatchesAHandWorkedPacket) {
    // A is opaque black (bit 15), B opaque white (bits 16 to 31), and each row blends 0, 1, 2, 3 = 0xe4.
    Image ramp(4, 4);
    for (int i = 0; i < 16; ++i) {
        const auto grey = static_cast<std::uint8_t>(85 * (i % 4));
        ramp.setPixel(i % 4, i / 4, {grey, grey, grey, 255});
    }
    const auto bytes = Pvrtc4Encoder::EncodeRgba4Bpp(ramp).value();
    EXPECT_THAT(bytes, ElementsAre(0xe4, 0xe4, 0xe4, 0xe4, 0x00, 0x80, 0xff, 0xff));
    EXPECT_EQ(Pvrtc4Encoder::EncodeRgb4Bpp(ramp.colors(), 4, 4), bytes);
    // The second of the four steps weighs 3/8, so the grey 85 comes back as 255 * 3 / 8 = 95.
    EXPECT_EQ(Pvrtc4Decoder::DecodeRgba4Bpp(bytes, 4)->pixel(1, 0), (Color32{95, 95, 95, 255}));
}

TEST(Pvrtc, TranslucentColoursAreBracketed) {
    // A = alpha 3, red 5, green 8, blue 5 = 0x1ac5; B = 4, 6, 9, 12 = 0x469c. The colour lies 0.65 along.
    Image glass(4, 4);
    glass.fill({100, 150, 200, 128});
    // 0xaa is step 2 four times over, weight 5/8, the nearest to 0.65. A sits one bit up, above
    // the mode bit: 0x1ac5 * 2 = 0x358a, low byte first.
    EXPECT_THAT(Pvrtc4Encoder::EncodeRgba4Bpp(glass).value(),
                ElementsAre(0xaa, 0xaa, 0xaa, 0xaa, 0x8a, 0x35, 0x9c, 0x46));
}

TEST(Pvrtc, PacketsLieInMortonOrderAndBlendAcrossTheEdges) {
    Image picture(8, 8, PixelFormat::RGB24);
    // Paints the lower right quarter white, which is exactly one packet.
    for (int i = 0; i < 16; ++i) picture.setPixel(4 + i % 4, i / 4, {255, 255, 255, 255});
    const auto bytes = Pvrtc4Encoder::EncodeRgba4Bpp(picture).value();
    ASSERT_EQ(bytes.size(), 32u);
    // These are the top bytes of each packet's B. White is in the third, so y counts for the low
    // bit of the index and x for the next: (0,0), (0,1), (1,0), (1,1).
    EXPECT_THAT((std::array{bytes[7], bytes[15], bytes[23], bytes[31]}), ElementsAre(0x80, 0x80, 0xff, 0x80));

    const Image decoded = Pvrtc4Decoder::DecodeRgb4Bpp(bytes, 8).value();
    EXPECT_EQ(decoded.pixel(6, 2).r, 255);
    // Packet colours sit at offset 2 in each block. Column 0 is halfway between column 2, black,
    // and column -2, which wraps round to the white column 6.
    EXPECT_EQ(decoded.pixel(0, 2).r, 127);
    EXPECT_EQ(decoded.pixel(5, 1).r, 143);  // nine sixteenths
}

TEST(Pvrtc, UnfitSizesGiveNothing) {
    const Log::Capture log;
    EXPECT_FALSE(pvrtcuitl::compress(Image(8, 4)));
    EXPECT_FALSE(pvrtcuitl::compress(Image(12, 12)));
    EXPECT_THAT(log.errors, ElementsAre("picture is not square", "side is not a power of two"));
    EXPECT_FALSE(pvrtcuitl::compress(Image(2, 2)));
    // A picture of side 8 needs four packets of 8 bytes, so 31 bytes fall one short.
    EXPECT_FALSE(Pvrtc4Decoder::DecodeRgba4Bpp(std::vector<std::uint8_t>(31), 8));
    EXPECT_EQ(pvrtcuitl::calc2NWidth(200, 300), 256);
}

TEST(Etc1, CutsToWholeBlocksAndTakesEitherByteOrder) {
    // 68 by 36 is 17 * 9 blocks of 8 bytes, 1224 in all, and the size reported is 16 more.
    EXPECT_EQ(etc1util::get_etc_compress_info(70, 38), (etc1util::CompressInfo{68, 36, 1240}));
    // The alpha moves from the front to the end. The two bytes left over make no whole pixel and
    // come out as zeros.
    EXPECT_THAT(etc1util::argb2rgba(std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}),
                ElementsAre(2, 3, 4, 1, 0, 0));

    Image red(9, 6);
    red.fill({255, 0, 0, 255});
    const engine::TexturePtr compressed = etc1util::compress(red);
    EXPECT_EQ(compressed->size(), engine::IVec2(8, 4));
    // Two blocks of 8 bytes: the picture itself holds nothing but blocks.
    EXPECT_THAT(bytesOf(compressed->image()), testing::SizeIs(16));
    EXPECT_GE(compressed->image().bytes()[8], 0xf0) << "the second block's red";
    EXPECT_EQ(bytesOf(etc1util::compress(red.converted(PixelFormat::ARGB32))->image()),
              bytesOf(compressed->image()));
    EXPECT_FALSE(etc1util::compress(red.converted(PixelFormat::RGB24)));
    EXPECT_FALSE(etc1util::compress(Image(3, 3)));
}

TEST(TextureCompress, FollowsTheChosenFormat) {
    using namespace TextureCompressUtil;
    const ScopedValue restore(fmt, PixelFormat::RGB24);
    EXPECT_FALSE(compress(blank(8, 8)));

    for (const PixelFormat format : {PixelFormat::PVRTC_RGB4, PixelFormat::DXT1, PixelFormat::ETC_RGB4}) {
        fmt = format;
        const Image result = compress(blank(8, 8))->image();
        EXPECT_EQ(result.format(), format);
        EXPECT_TRUE(loadFromCompressedData(bytesOf(result), 8, 8));
        // Four times the pixels would need four times the bytes, so the size is checked against
        // the data.
        EXPECT_FALSE(loadFromCompressedData(bytesOf(result), 16, 16));
    }
    // Relies on the loop having left `fmt` at ETC_RGB4, its last entry. The width of 10 is cut to
    // 8.
    EXPECT_EQ(compressRaw({0, 0, blank(10, 4)}).ToString(), "width=8,height=4,fmt=ETC_RGB4,datalen=16");
    EXPECT_FALSE(compressRaw({0, 0, blank(8, 8, PixelFormat::RGB24)}).data);
}

TEST(TextureHelper, RightAnglesLoseNoPixel) {
    const Image source = shades(3, {1, 2, 3, 4, 5, 6});
    for (const auto rotate : {TextureHelper::rotareTextureOri, TextureHelper::rotateTextureDis}) {
        EXPECT_EQ(bytesOf(rotate(source, 0)), bytesOf(source));
        // A quarter turn anticlockwise: the bottom row 1, 2, 3 becomes the right column, read
        // upwards.
        EXPECT_THAT(bytesOf(rotate(source, 90)), ElementsAre(4, 1, 5, 2, 6, 3));
        EXPECT_THAT(bytesOf(rotate(source, 180)), ElementsAre(6, 5, 4, 3, 2, 1));
    }
    // The diagonal of 2.83 needs a 3 by 3 picture. Only its middle falls inside the source, as the
    // mean of all four: 100 / 4 = 25.
    EXPECT_THAT(bytesOf(TextureHelper::rotareTextureOri(shades(2, {10, 20, 30, 40}), 45)),
                ElementsAre(0, 0, 0, 0, 25, 0, 0, 0, 0));
}

TEST(TextureHelper, ResizesAndCrops) {
    // Samples lie (2 - 1) / 4 = 0.25 apart from the left edge, so the last stops at 150, short of
    // 200.
    EXPECT_THAT(bytesOf(TextureHelper::scaleTextureV2(shades(2, {0, 200}), 4, 1)),
                ElementsAre(0, 50, 100, 150));
    EXPECT_THAT(bytesOf(TextureHelper::scaleTextureV2(shades(1, {7}), 2, 2)), ElementsAre(7, 7, 7, 7));
    // Averages by area. Each new pixel covers one and a half columns: on the left the rows give (0
    // + 45) / 1.5 = 30 and (60 + 75) / 1.5 = 90, with the mean 60.
    EXPECT_THAT(bytesOf(ImageUtil::Scale(shades(3, {0, 90, 180, 60, 150, 240}), 2, 1)), ElementsAre(60, 180));

    Image corner = shades(1, {0, 0});
    // The size of the cut is that of `corner`; 1 and 0 are its left and bottom edges in the
    // source.
    TextureHelper::textureCrop(shades(2, {1, 2, 3, 4}), 1, 0, corner);
    EXPECT_THAT(bytesOf(corner), ElementsAre(2, 4));
}

TEST(Helpers, PackedColoursNormalsAndNoise) {
    EXPECT_EQ(Misc::IntColor32ToColor(0xff000080), (engine::Color{1, 0, 0, 128}));
    // Each component is halved and raised by 0.5, and the upward y ends up in blue.
    EXPECT_EQ(Misc::Normal2Color({0, 1, 0}), (engine::Color{0.5f, 0.5f, 1, 1}));
    // Matches 0.5 at whole coordinates in each octave, weighted 1/2, 1/4 and 1/8: 0.5 * 0.875 =
    // 0.4375.
    EXPECT_FLOAT_EQ(NoiseHelper::FbmNoise(3, 4, 3), 0.4375f);
    // Both points have the same fractions, so the noise has to depend on the cell as well.
    EXPECT_NE(NoiseHelper::FbmNoise(3.3f, 4.6f, 3), NoiseHelper::FbmNoise(7.3f, 4.6f, 3));
}

}  // namespace
