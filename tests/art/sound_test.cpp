/*
 * Reads short scores from text and checks their notes, their error messages and the sound they are
 * mixed to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "services/sound/mp3_clip_loader.h"
#include "sound/mixing.h"
#include "sound/mp3.h"
#include "support/temp_dir.h"

namespace {

sound::Score scoreOf(const std::string& lines) {
    const TempDir folder;
    Files::write(folder.path() / "s.score", "sound s -15 0.2\n" + lines);
    return sound::readScores(folder.path() / "s.score").at(0);
}

TEST(Score, PhrasesGiveTheirPitchesAndTimes) {
    // A beat lasts half a second. The phrase takes 4 beats, its last note starting after 3, so the
    // second round's last note starts at beat 4 + 4 + 3 = 11, or 5.5 seconds. The rest gives no
    // note.
    const auto notes = scoreOf("tempo 120\nphrase call 6:2 0 | 6,\nplay flute 4 1 1 call*2").notes;
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_NEAR(notes[2].pitch, 880, 0.01);
    EXPECT_NEAR(notes[3].pitch, 440, 0.01);
    EXPECT_NEAR(notes[3].start, 5.5, 0.02);
}

TEST(Score, AFaultIsReportedWithItsLine) {
    for (const char* line :
         {"play kazoo 0 1 0 1", "play flute 0 1 0 verse", "play flute 0 1 0 8", "hit drum 0 1 0 60"})
        EXPECT_THAT([&] { scoreOf(line); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("s.score:2")))
            << line;
}

TEST(Score, ALoopRingsOnIntoItsStartAndComesOutOfTheGamesDecoderWithoutAGap) {
    const sound::Samples track = sound::mix(scoreOf("loop 2\nplay flute 1.5 1 0 6"));
    const auto clip = Mp3ClipLoader::FromMp3Data(sound::encodeMp3(track));
    ASSERT_EQ(clip->samples.size(), 2u * sound::kRate);
    for (std::size_t i = 0; i < 200; ++i) EXPECT_NEAR(clip->level(i), track[i], 0.08) << i;
    // No note starts at 0, so this sound is the tail from the loop's end. Without this check,
    // silence would pass the comparison above.
    EXPECT_GT(*std::max_element(track.begin(), track.begin() + 200), 0.1f);
}

}  // namespace
