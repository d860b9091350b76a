/*
 * Calls the harness's small experiments directly and checks what they log, return or write into
 * the data folder. Where the log is the result, the capture is opened after any preparation, so
 * that messages of the preparation do not count.
 */
#include "devtools/harness/experiments.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/log.h"
#include "base/platform.h"
#include "services/portraits/face_making.h"
#include "support/built_in_story.h"
#include "support/world.h"

namespace {

TEST(Experiments, TheStorageEncodingGivesBackWhatItWasGiven) {
    const Log::Capture log;
    test1::tc_testDBEncode();
    // One text is plain ASCII, the other mixes in characters of three UTF-8 bytes, so lengths in
    // bytes and in characters differ.
    EXPECT_THAT(log.infos, testing::ElementsAre("abcd", "汉末三国志abcd"));
}

TEST(Experiments, TheSmoothedSplatPictureIsWrittenToTheDataFolder) {
    engine::Image splat(2, 2);
    splat.fill({255, 0, 0, 255});
    // Three full red cells around one empty corner, the pattern that the smoothing raises to half.
    splat.setPixel(1, 1, {0, 0, 0, 255});
    EXPECT_EQ(test2::test_smooth(splat), 1);
    const auto file = Files::read(Platform::dataDir() / "test_out.png");
    ASSERT_TRUE(file);
    const auto written = engine::decodeImage(*file);
    ASSERT_TRUE(written);
    // Half of 255 is 127.5, stored as 128.
    EXPECT_EQ(written->pixel(1, 1).r, 128);
}

TEST(Experiments, ASamplePortraitIsComposedFromTheBuiltInParts) {
    // The parts and their metadata must be loaded before a face can be composed.
    FaceMakingManager::initOnce();
    const Log::Capture log;
    const auto faces = test2::test_facemaking();
    ASSERT_TRUE(faces);
    ASSERT_EQ(faces->size(), 1u);
    EXPECT_EQ(faces->front()->width(), FaceMakingManager::metadata()->canvas_w);
    EXPECT_THAT(log.warnings, testing::IsEmpty());  // every part of the sample is there
}

TEST(Experiments, WarnsOfEachCharacterThatNoFontDraws) {
    const Log::Capture log;
    // U+10FFFD is a valid private-use character, so it passes as text while fonts have no picture
    // for it.
    test2::checkString("关羽\U0010FFFD");
    EXPECT_THAT(log.warnings, testing::ElementsAre("c:\U0010FFFD in 关羽\U0010FFFD not in font"));
}

TEST(Experiments, TheFontsDrawEveryHerosChineseName) {
    startBuiltInStory(2);
    // Opened after the story has started, so only the check of the names can fail the test.
    const Log::Capture log;
    test2::test_story_charactors();
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    resetGameState();
}

TEST(Experiments, RichTextSplitsIntoTagsAndCharacters) {
    EXPECT_THAT(SceneCombineTests::test_richtext_split(), testing::ElementsAre(2, 2, 2, 4));
}

}  // namespace
