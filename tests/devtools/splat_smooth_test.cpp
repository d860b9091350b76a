#include "devtools/splat_smooth.h"

#include <gmock/gmock.h>

namespace {

/// Every channel empty but the red of the listed cells, which are full.
SplatPicture redPicture(int width, int height, std::initializer_list<std::pair<int, int>> full) {
    SplatPicture picture{width, height, std::vector<std::array<float, 4>>(width * height)};
    for (const auto& [x, y] : full) picture.pixels[y * width + x][0] = 1;
    return picture;
}

float red(const SplatPicture& picture, int x, int y) { return picture.pixels[y * picture.width + x][0]; }

TEST(SplatSmooth, RaisesTheEmptyCornerOfThreeFullOnesInItsOwnChannelOnly) {
    SplatSmooth::init();
    SplatPicture picture = redPicture(2, 2, {{0, 0}, {0, 1}, {1, 0}});
    picture.pixels[3][1] = 1;  // green is full where red is empty

    EXPECT_EQ(SplatSmooth::Check(picture, 0, 0, 0), 1);
    EXPECT_FLOAT_EQ(red(picture, 1, 1), 0.5f);
    EXPECT_THAT(picture.pixels[3], testing::ElementsAre(0.5f, 1, 0, 0));
    EXPECT_EQ(SplatSmooth::Check(picture, 0, 0, 0), 0);  // a raised cell matches nothing
}

TEST(SplatSmooth, LeavesTwoEmptyCellsAndWindowsThatDoNotFit) {
    SplatSmooth::init();
    SplatPicture twoEmpty = redPicture(2, 2, {{0, 0}, {1, 0}});
    EXPECT_EQ(SplatSmooth::SmoothV1(twoEmpty), 0);

    SplatPicture strip = redPicture(3, 2, {{1, 0}, {1, 1}, {2, 1}});
    EXPECT_EQ(SplatSmooth::Check(strip, 2, 0, 0), 0);  // the last column starts no window
    EXPECT_EQ(SplatSmooth::SmoothV1(strip), 1);
    EXPECT_FLOAT_EQ(red(strip, 2, 0), 0.5f);
}

// Weights are alike within a millionth of the larger one, and near zero within a few of the smallest floats:
// a weight of 1e-40 is not empty.
TEST(SplatSmooth, TellsAnEmptyOrAFullWeightWithinItsTolerance) {
    SplatSmooth::init();
    struct Case {
        float full;   // at (0, 0)
        float empty;  // at (1, 1)
        int replaced;
    };
    for (const Case& test : {Case{1, 0, 1}, Case{1, 1e-40f, 0}, Case{1, 8e-45f, 1}, Case{1, 2e-44f, 0},
                             Case{1 - 5e-7f, 0, 1}, Case{1 - 2e-6f, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << test.full << ", " << test.empty);
        SplatPicture picture = redPicture(2, 2, {{0, 1}, {1, 0}});
        picture.pixels[0][0] = test.full;
        picture.pixels[3][0] = test.empty;
        EXPECT_EQ(SplatSmooth::Check(picture, 0, 0, 0), test.replaced);
    }
}

TEST(SplatSmooth, LaterWindowsSeeTheCellsRaisedBefore) {
    SplatSmooth::init();
    // The window at (0, 0) raises (1, 1), so the window at (1, 0) no longer has three full cells around it.
    SplatPicture picture = redPicture(3, 2, {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 1}});
    EXPECT_EQ(SplatSmooth::SmoothV1(picture), 1);
    EXPECT_FLOAT_EQ(red(picture, 1, 1), 0.5f);
}

}  // namespace
