/*
 * Tests the reading, writing and converting of pictures, the parsing of colours and the loading of
 * sprites in the background. Images count their rows from the bottom, which the PNG and JPEG tests
 * pin down. For the limit on scans, CodedBits, segment() and progressiveJpeg() build a JPEG byte
 * by byte, as a usual encoder would not repeat a scan so often.
 */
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

/// Bits of coded data, with every 0xff byte stuffed, and the last byte filled with ones.
class CodedBits {
public:
    // Writes the lowest `count` bits, the highest of them first, as JPEG wants its codes.
    void put(std::uint32_t bits, int count) {
        for (int bit = count - 1; bit >= 0; --bit) {
            m_byte = static_cast<std::uint8_t>(m_byte << 1 | (bits >> bit & 1));
            if (++m_count == 8) flush();
        }
    }
    std::string finish() {
        while (m_count != 0) put(1, 1);
        // Hands the bytes over, so the object is spent after this call.
        return std::move(m_bytes);
    }

private:
    void flush() {
        m_bytes += static_cast<char>(m_byte);
        // In coded data a 0xff followed by anything but zero would be read as a marker and end the
        // scan.
        if (m_byte == 0xff) m_bytes += '\0';
        m_byte = 0;
        m_count = 0;
    }
    std::string m_bytes;
    std::uint8_t m_byte = 0;
    int m_count = 0;
};

// The length field counts its own two bytes but not the marker, high byte first: the 65 bytes of
// the quantisation table give 67. Content above 65533 bytes would not fit.
std::string segment(std::uint8_t marker, const std::string& content) {
    const std::size_t length = content.size() + 2;
    return std::string{'\xff', static_cast<char>(marker), static_cast<char>(length >> 8),
                       static_cast<char>(length & 0xff)} +
           content;
}

/// A grey progressive JPEG of `side` by `side` whose scan of the higher frequencies, all of them zero, comes
/// `acScans` times. Its one code of either table is a single bit: a difference of 0 and a run of 2^14 - 1
/// blocks without any.
std::string progressiveJpeg(int side, int acScans) {
    const std::string one(1, '\1');
    const auto byte = [](int value) { return std::string(1, static_cast<char>(value)); };
    std::string file = "\xff\xd8";
    file += segment(0xdb, byte(0) + std::string(64, '\1'));
    // The frame header: 8 bits a sample, height, width and a single component, which makes the
    // picture grey.
    file += segment(0xc2, byte(8) + byte(side >> 8) + byte(side & 0xff) + byte(side >> 8) +
                              byte(side & 0xff) + byte(1) + byte(1) + byte(0x11) + byte(0));
    // The sixteen counts of codes by length: one code of one bit, none longer.
    const std::string oneCodeOfOneBit = one + std::string(15, '\0');
    // Two tables in one segment. The first belongs to the mean levels and its code means "no
    // difference"; the second belongs to the higher frequencies and its 0xe0 means a run of empty
    // blocks whose length follows in 14 bits.
    file +=
        segment(0xc4, byte(0x00) + oneCodeOfOneBit + byte(0x00) + byte(0x10) + oneCodeOfOneBit + byte(0xe0));
    // Blocks are 8 by 8, so the side must be a multiple of 8: 1024 gives 128 * 128 = 16384 blocks.
    const int blocks = (side / 8) * (side / 8);
    CodedBits dc;
    for (int block = 0; block < blocks; ++block) dc.put(0, 1);
    file += segment(0xda, byte(1) + byte(1) + byte(0x00) + byte(0) + byte(0) + byte(0)) + dc.finish();
    // The run is 2^14 plus the 14 bits that follow, so at most 16384 + 16383 = 32767 blocks.
    constexpr int kLongestRun = (1 << 15) - 1;
    for (int scan = 0; scan < acScans; ++scan) {
        CodedBits ac;
        for (int left = blocks; left > 0; left -= kLongestRun) {
            const int run = std::min(left, kLongestRun);
            // The table has no code for a run below 2^14, so such a remainder cannot be written. A
            // side of 1024 has exactly 16384 blocks: one run, with 14 zero bits after its code.
            if (run < 1 << 14) throw std::logic_error("a side whose blocks are a whole number of runs");
            ac.put(0, 1);
            ac.put(static_cast<std::uint32_t>(run - (1 << 14)), 14);
        }
        // Covers coefficients 1 to 63, and repeats unchanged in each round. For a side of 1024 the
        // data is 15 bits filled up to two bytes, so thousands of scans still make a small file.
        file += segment(0xda, byte(1) + byte(1) + byte(0x00) + byte(1) + byte(63) + byte(0)) + ac.finish();
    }
    return file + "\xff\xd9";
}

TEST(Image, PngKeepsPixelsRowOrderAndTransparency) {
    for (const PixelFormat format : {PixelFormat::RGB24, PixelFormat::RGBA32}) {
        Image image(3, 2, format);
        image.setPixel(2, 0, {10, 20, 30, 40});
        const std::optional<Image> read = decodeImage(encodePng(image));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->format(), format);
        // Comparing the raw bytes also catches rows that come back in reverse order.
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
                // At most 16 * 4 + 50 * 2 = 164, so it fits a byte, and no two pixels share a
                // shade. The channels are derived differently from it, so swapped channels or rows
                // show up.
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
    // Compressed formats hold blocks, not single pixels, and are refused with an exception.
    EXPECT_THROW((void)Image(4, 4, PixelFormat::DXT1).converted(PixelFormat::RGB24), std::invalid_argument);
}

TEST(Image, TheTopOfAJpegIsTheLastRow) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 8, 32, 0, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    // SDL counts rows from the top, so the white half covers its rows 0 to 15 and the rest stays
    // black.
    const SDL_Rect topHalf{0, 0, 8, 16};
    SDL_FillRect(surface.get(), &topHalf, 0xffffff);
    const Files::Path file = Platform::dataDir() / "picture.jpg";
    ASSERT_EQ(IMG_SaveJPG(surface.get(), file.c_str(), 90), 0);

    const Image read = decodeImage(Files::read(file).value()).value();
    // The top of the file is row 31 of the image. JPEG loses some precision, hence limits in place
    // of exact values.
    EXPECT_GT(read.pixel(0, 31).g, 250);
    EXPECT_LT(read.pixel(0, 0).g, 5);
}

TEST(Image, DamagedAndOversizedFilesAreRefused) {
    const std::string png = encodePng(Image(kMaxImageSide, 1));
    EXPECT_TRUE(decodeImage(png));
    EXPECT_FALSE(decodeImage(encodePng(Image(kMaxImageSide + 1, 1))));
    // A PNG has a signature of 8 bytes and a header chunk up to byte 33, so the cuts leave
    // nothing, a bare signature, half a header, and a header without the complete picture.
    for (const std::size_t length : {0, 10, 20, 40})
        EXPECT_FALSE(decodeImage(png.substr(0, length))) << length;
    // The beginning of a JPEG that announces 32767 by 32767 pixels and then ends.
    EXPECT_FALSE(decodeImage("\xff\xd8\xff\xc0\x01\x11\x08\x7f\xff\x7f\xff"));
}

// One scan of a picture of 4096 by 4096 repeated 20,000 times held the game for 39 seconds.
TEST(Image, AJpegOfMoreScansThanAnEncoderMakesIsRefused) {
    // With the scan of the mean levels these files have 2 and 64 scans; the first one refused
    // below has 65.
    for (const int scans : {1, 63}) {
        const std::optional<Image> read = decodeImage(progressiveJpeg(1024, scans));
        ASSERT_TRUE(read) << scans;
        EXPECT_EQ(read->width(), 1024);
        // All differences and frequencies are zero, which decodes to the middle grey.
        EXPECT_EQ(read->pixel(5, 5).g, 128);
    }
    EXPECT_FALSE(decodeImage(progressiveJpeg(1024, 64)));
    EXPECT_FALSE(decodeImage(progressiveJpeg(1024, 2000)));
}

TEST(Color, ReadsHtmlForms) {
    EXPECT_EQ(toColor32(*parseColor("#12aB34")), (Color32{0x12, 0xab, 0x34, 0xff}));
    // In the short form each digit is doubled, so the alpha 8 becomes 0x88; without an alpha the
    // colour is opaque.
    EXPECT_EQ(toColor32(*parseColor("#f008")), (Color32{0xff, 0, 0, 0x88}));
    EXPECT_EQ(parseColor("Red"), Color::rgb(0xff0000));
    // Five digits fit no form, g is no hexadecimal digit, the minus signs would pass a lenient
    // number parser, and a name must match as a whole.
    for (const char* bad : {"", "#12345", "#12345g", "#-1-1-1", "reddish"})
        EXPECT_FALSE(parseColor(bad)) << bad;
}

TEST(Image, AWholePictureIsDecodedAsideOnceForAsLongAsItIsShown) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, as the root changes below
    const Files::Path previousRoot = Resources::root();
    Resources::setRoot(Platform::dataDir());
    // The root is shared by the process; this puts it back however the test is left.
    const Finally restore([&] { Resources::setRoot(previousRoot); });
    std::filesystem::create_directories(Platform::dataDir() / "pictures");
    Files::write(Platform::dataDir() / "pictures/stage.png", encodePng(Image(6, 4)));

    // Loading in the background makes the caller wait, which needs a task to wait in.
    tasks::run([] {
        const SpritePtr aside = findSpriteInBackground("pictures/stage");
        ASSERT_TRUE(aside);
        EXPECT_EQ(aside->texture->size(), IVec2(6, 4));
        // `aside` keeps the sprite alive, so both ways of finding it must return that same object
        // and not decode the file again.
        EXPECT_EQ(findSprite("pictures/stage"), aside);
        EXPECT_EQ(findSpriteInBackground("pictures/stage"), aside);
        // A missing file gives an empty pointer after the wait, not an exception.
        EXPECT_FALSE(findSpriteInBackground("pictures/none"));
    });
}

}  // namespace
