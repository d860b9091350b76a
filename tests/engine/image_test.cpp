#include "engine/gfx/image.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Image, PngKeepsPixelsRowOrderAndTransparency) {
    for (const PixelFormat format : {PixelFormat::RGB24, PixelFormat::RGBA32}) {
        Image image(3, 2, format);
        image.setPixel(2, 0, {10, 20, 30, 40});
        const std::optional<Image> read = decodeImage(encodePng(image));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->format(), format);
        EXPECT_TRUE(std::ranges::equal(read->bytes(), image.bytes()));
    }
}

TEST(Image, DamagedAndOversizedFilesAreRefused) {
    const std::string png = encodePng(Image(kMaxImageSide, 1));
    EXPECT_TRUE(decodeImage(png));
    EXPECT_FALSE(decodeImage(encodePng(Image(kMaxImageSide + 1, 1))));
    for (const std::size_t length : {0, 10, 20, 40})
        EXPECT_FALSE(decodeImage(png.substr(0, length))) << length;
    EXPECT_FALSE(decodeImage("\xff\xd8\xff\xc0\x01\x11\x08\x7f\xff\x7f\xff"));
}

TEST(Color, ReadsHtmlForms) {
    EXPECT_EQ(toColor32(*parseColor("#12aB34")), (Color32{0x12, 0xab, 0x34, 0xff}));
    EXPECT_EQ(toColor32(*parseColor("#f008")), (Color32{0xff, 0, 0, 0x88}));
    EXPECT_EQ(parseColor("Red"), Color::rgb(0xff0000));
    for (const char* bad : {"", "#12345", "#12345g", "#-1-1-1", "reddish"})
        EXPECT_FALSE(parseColor(bad)) << bad;
}

}  // namespace
