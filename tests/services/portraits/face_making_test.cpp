/*
 * Composes faces from a small parts file and compares them pixel by pixel. The parts are written
 * encoded to faceres.dat and read by reloadMetadata into the manager's static state, so the file
 * must be written before the reload. A test then turns Placed entries into an encoded face code,
 * has the manager draw it and keeps only the pixels that differ from the background. Positions in
 * a code are in the file's 16 x 12 space from the top-left, while pixels are read at 8 x 6 from
 * the bottom-left.
 */
#include "services/portraits/face_making.h"

#include <gmock/gmock.h>

#include "base/codec.h"
#include "base/json.h"
#include "services/resources/res_helper.h"
#include "state/storage/data_folder.h"
#include "state/storage/encoding.h"

using namespace FACEMAKING;
using engine::Color32;
using engine::Image;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kFaintGreen{0, 255, 0, 3};  // an alpha of about 0.01 still writes at full strength
// The one pixel of the part that is skipped; its blue would show up in the results if it were
// drawn.
constexpr Color32 kHidden{0, 0, 255, 0};
constexpr Color32 kWhite{255, 255, 255, 255};
// Must equal the bgcolor written by code(), or drawn() would report every pixel.
constexpr Color32 kBackground{0x33, 0x66, 0x99, 255};

// A 2 x 2 part; row 0 is the bottom row.
std::string partUri() {
    Image part(2, 2);
    part.setPixel(0, 0, kRed);
    part.setPixel(1, 0, kFaintGreen);
    part.setPixel(0, 1, kHidden);
    part.setPixel(1, 1, kWhite);
    return std::string(ResHelper::pngbase_head) + Misc::Base64Encode(engine::encodePng(part));
}

// The 4 x 4 size is in the file's space, so at half scale the part covers 2 x 2 pixels, one for
// each pixel of its picture.
Json item(const char* id, MIRROR_TYPE type) {
    return Json::Object{{"id", id},         {"w", 4},           {"h", 4}, {"type", static_cast<int>(type)},
                        {"groupid", "eye"}, {"data", partUri()}};
}

// Drawn at 16 x 12, so worked at 8 x 6.
void writePartsFile() {
    const Json group =
        Json::Object{{"id", "eye"},
                     {"items", Json::Array{item("n", MIRROR_TYPE::NORMAL), item("m", MIRROR_TYPE::H_MIRROR),
                                           item("f", MIRROR_TYPE::H_FLIP)}}};
    const Json parts = Json::Object{
        {"version", 1}, {"canvas_w", 16}, {"canvas_h", 12}, {"groups", Json::Object{{"eye", group}}}};
    GameDB::writeTextFile("faceres.dat", GameDB::encode(parts.dump()));
}

struct Placed {
    const char* id;
    float x, y;  // as drawn, from the top-left corner
    float scaleX = 1, scaleY = 1;
    // Red, green, blue and alpha from the highest byte down; the default leaves the colours as
    // they are.
    std::uint32_t tint = 0xffffffff;
};

std::string code(const std::vector<Placed>& placed) {
    Json::Array parts;
    for (const Placed& part : placed) {
        parts.push_back(Json::Object{{"groupid", "eye"},
                                     {"id", part.id},
                                     {"pos", Json::Object{{"x", part.x}, {"y", part.y}}},
                                     {"scale", Json::Object{{"x", part.scaleX}, {"y", part.scaleY}}},
                                     {"color", part.tint},
                                     {"rotate", 0}});
    }
    return GameDB::encode(
        Json(Json::Object{{"version", 1}, {"parts", parts}, {"bgcolor", 0x336699ff}}).dump());
}

// Asks for the large style alone, so the only face is at index 0. value() throws if the manager
// gives no faces at all, which fails the test.
Image compose(const std::vector<Placed>& placed) {
    const auto faces = FaceMakingManager::getFaceFromCode(code(placed), FACE_STYLE_BIT::LARGE);
    return faces.value().at(0)->image();
}

/// The pixels that differ from the background, as (x, y) from the bottom-left.
std::map<std::pair<int, int>, Color32> drawn(const Image& canvas) {
    // The map sorts by x and then y, so the expected lists below go column by column from the
    // left, each from the bottom up.
    std::map<std::pair<int, int>, Color32> pixels;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) != kBackground) pixels[{x, y}] = canvas.pixel(x, y);
        }
    }
    return pixels;
}

// What kFaintGreen becomes once drawn: any alpha above zero is written as opaque.
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kOpaqueRed{255, 0, 0, 255};

class FaceMaking : public testing::Test {
protected:
    void SetUp() override {
        writePartsFile();
        FaceMakingManager::reloadMetadata();
        ASSERT_TRUE(FaceMakingManager::isInited());
    }
};

TEST_F(FaceMaking, AnEmptyCodeGivesTheBackgroundAndItsCentre) {
    // The large face comes first, and the normal one is its centre at half the size. With no style
    // bit set the result is an empty list, not a missing one.
    const auto faces =
        FaceMakingManager::getFaceFromCode(code({}), FACE_STYLE_BIT::LARGE | FACE_STYLE_BIT::NORMAL);
    ASSERT_EQ(faces->size(), 2u);
    EXPECT_EQ(faces->at(0)->size(), engine::IVec2(8, 6));
    EXPECT_EQ(faces->at(1)->size(), engine::IVec2(4, 3));
    EXPECT_TRUE(drawn(faces->at(0)->image()).empty());
    EXPECT_TRUE(drawn(faces->at(1)->image()).empty());
    EXPECT_TRUE(FaceMakingManager::getFaceFromCode(code({}), 0)->empty());
}

TEST_F(FaceMaking, APartLandsWithItsMiddleOnTheAnchorAndSkipsOnlyClearPixels) {
    // At (2, 1) worked, the anchor is (3, 2) from the top-left: columns 2 and 3, rows 1 and 2 from the top,
    // which are rows 4 and 3 from the bottom.
    EXPECT_THAT(
        drawn(compose({{"n", 4, 2}})),
        testing::ElementsAre(testing::Pair(std::pair(2, 3), kOpaqueRed),
                             testing::Pair(std::pair(3, 3), kGreen), testing::Pair(std::pair(3, 4), kWhite)));
}

TEST_F(FaceMaking, ATintMultipliesTheColour) {
    // The white pixel takes on the tint itself: 0x80 is 128 and 0x40 is 64.
    EXPECT_EQ(drawn(compose({{"n", 4, 2, 1, 1, 0x8040ffff}})).at({3, 4}), (Color32{128, 64, 255, 255}));
}

TEST_F(FaceMaking, AMirroredPartHasATwinAcrossTheMiddle) {
    // Anchored at (1, 1): columns 0 and 1, rows 4 and 5. The twin of column 0 would be column 8, outside.
    EXPECT_THAT(
        drawn(compose({{"m", 0, 0}})),
        testing::ElementsAre(testing::Pair(std::pair(0, 4), kOpaqueRed),
                             testing::Pair(std::pair(1, 4), kGreen), testing::Pair(std::pair(1, 5), kWhite),
                             testing::Pair(std::pair(7, 4), kGreen), testing::Pair(std::pair(7, 5), kWhite)));
}

TEST_F(FaceMaking, AFlippedPairHangsFromItsSeam) {
    // The pair is 4 x 4 with its top half clear; its seam at (4, 2) from the top-left.
    EXPECT_THAT(drawn(compose({{"f", 8, 4}})),
                testing::ElementsAre(
                    testing::Pair(std::pair(2, 2), kGreen), testing::Pair(std::pair(2, 3), kWhite),
                    testing::Pair(std::pair(3, 2), kOpaqueRed), testing::Pair(std::pair(4, 2), kOpaqueRed),
                    testing::Pair(std::pair(5, 2), kGreen), testing::Pair(std::pair(5, 3), kWhite)));
}

TEST_F(FaceMaking, PartsThatCannotBeDrawnAreLeftOut) {
    // A zero scale, a negative one, an enormous one, a position beyond the range of a 32-bit int
    // and an unknown id. Each must be dropped without an error, leaving the bare background.
    for (const Placed& part : std::vector<Placed>{{"n", 4, 2, 0, 1},
                                                  {"n", 4, 2, -3, -3},
                                                  {"n", 4, 2, 1e9f, 1e9f},
                                                  {"n", 3e9f, -3e9f},
                                                  {"nothing", 4, 2}}) {
        EXPECT_TRUE(drawn(compose({part})).empty()) << part.scaleX;
    }
}

TEST_F(FaceMaking, TheLoaderUsesTheCentre) {
    // Called before the load, so that a face code given to ResHelper finds the manager ready to
    // draw it.
    FaceMakingManager::initOnce();
    const engine::TexturePtr face =
        ResHelper::loadAsTexture2d(std::string(ResHelper::facemaker_head) + code({}), false);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->size(), engine::IVec2(4, 3));
    EXPECT_THROW(ResHelper::loadAsTexture2d(std::string(ResHelper::facemaker_head) + "@@"),
                 std::runtime_error);
}

// Uses no fixture, so it starts without a parts file and first notes how the manager does in that
// case.
TEST(FaceMakingFile, ADamagedFileCountsAsMissingAndAnEmptyOneGivesNoParts) {
    FaceMakingManager::reloadMetadata();
    const bool withoutFile = FaceMakingManager::isInited();  // the built-in parts, where they are installed

    const Json tinyCanvas = Json::Object{{"canvas_w", 1}, {"canvas_h", 12}};
    const Json hugeCanvas = Json::Object{{"canvas_w", 1 << 30}, {"canvas_h", 12}};
    // In turn: text that does not decode, decoded JSON that is cut short, a canvas whose halved
    // width leaves no whole pixel, and one far too wide. The file is also moved out of the way, so
    // the name can no longer be read.
    for (const std::string& text : {std::string("not stored at all"), GameDB::encode("[1, 2"),
                                    GameDB::encode(tinyCanvas.dump()), GameDB::encode(hugeCanvas.dump())}) {
        GameDB::writeTextFile("faceres.dat", text);
        FaceMakingManager::reloadMetadata();
        EXPECT_EQ(FaceMakingManager::isInited(), withoutFile) << text;
        EXPECT_FALSE(GameDB::readTextFile("faceres.dat")) << "set aside";
    }
    // An empty file differs from a damaged one: it is accepted as having no parts, even where
    // built-in ones exist, and asking for a face then gives no value.
    GameDB::writeTextFile("faceres.dat", "");
    FaceMakingManager::reloadMetadata();
    EXPECT_FALSE(FaceMakingManager::isInited());
    EXPECT_FALSE(FaceMakingManager::getFaceFromCode(code({}), FACE_STYLE_BIT::LARGE));
}

}  // namespace
