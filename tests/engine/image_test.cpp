#include "engine/gfx/image.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/platform.h"
#include "base/resources.h"
#include "base/scoped.h"
#include "base/tasks.h"
#include "engine/widgets/sprite_ref.h"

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

// Every pair of formats against the pixel by pixel reading and writing of the picture.
TEST(Image, ConvertingKeepsEachPixelAsItsFormatsAllow) {
    constexpr std::array kFormats{PixelFormat::Alpha8, PixelFormat::RGB24, PixelFormat::RGBA32,
                                  PixelFormat::ARGB32};
    for (const PixelFormat from : kFormats) {
        Image source(5, 3, from);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                const auto shade = static_cast<std::uint8_t>(16 * x + 50 * y);
                source.setPixel(
                    x, y,
                    {shade, static_cast<std::uint8_t>(255 - shade), 7, static_cast<std::uint8_t>(shade / 2)});
            }
        }
        for (const PixelFormat to : kFormats) {
            SCOPED_TRACE(std::string(nameOf(from)) + " to " + std::string(nameOf(to)));
            Image expected(5, 3, to);
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 5; ++x) expected.setPixel(x, y, source.pixel(x, y));
            }
            const Image result = source.converted(to);
            EXPECT_EQ(result.format(), to);
            EXPECT_TRUE(std::ranges::equal(result.bytes(), expected.bytes()));
        }
    }
    EXPECT_THROW((void)Image(4, 4, PixelFormat::DXT1).converted(PixelFormat::RGB24), std::invalid_argument);
}

TEST(Image, TheTopOfAJpegIsTheLastRow) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 8, 32, 0, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    const SDL_Rect topHalf{0, 0, 8, 16};
    SDL_FillRect(surface.get(), &topHalf, 0xffffff);
    const Files::Path file = Platform::dataDir() / "picture.jpg";
    ASSERT_EQ(IMG_SaveJPG(surface.get(), file.c_str(), 90), 0);

    const Image read = decodeImage(Files::read(file).value()).value();
    EXPECT_GT(read.pixel(0, 31).g, 250);
    EXPECT_LT(read.pixel(0, 0).g, 5);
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

TEST(Image, AWholePictureIsDecodedAsideOnceForAsLongAsItIsShown) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, as the root changes below
    const Files::Path previousRoot = Resources::root();
    Resources::setRoot(Platform::dataDir());
    const Finally restore([&] { Resources::setRoot(previousRoot); });
    std::filesystem::create_directories(Platform::dataDir() / "pictures");
    Files::write(Platform::dataDir() / "pictures/stage.png", encodePng(Image(6, 4)));

    tasks::run([] {
        const SpritePtr aside = findSpriteInBackground("pictures/stage");
        ASSERT_TRUE(aside);
        EXPECT_EQ(aside->texture->size(), IVec2(6, 4));
        EXPECT_EQ(findSprite("pictures/stage"), aside);
        EXPECT_EQ(findSpriteInBackground("pictures/stage"), aside);
        EXPECT_FALSE(findSpriteInBackground("pictures/none"));
    });
}

}  // namespace
