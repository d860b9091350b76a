/*
 * Checks the mixer by pulling samples out of it directly, with no device involved, and then the
 * 16-bit storage of clips and the opening of a device. Sources register their clips with the mixer
 * they are built on, and each call of mix() goes on where the last one stopped.
 */
#include "engine/audio/mixer.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "base/log.h"
#include "engine/audio/audio_device.h"

namespace engine {
namespace {

using testing::ElementsAre;

// At the mixer's own frequency by default, so that samples come out one for one.
AudioClipPtr clipOf(std::vector<float> samples, int frequency = Mixer::kFrequency) {
    return AudioClip::of("test", frequency, samples);
}

std::vector<float> listen(Mixer& mixer, std::size_t samples) {
    // Filled with 9, far outside the range of sound, so a sample that mix() fails to write is seen
    // at once.
    std::vector<float> heard(samples, 9);
    mixer.mix(heard);
    return heard;
}

TEST(Mixer, SumsALoopAndOneShotsAtTheirVolumesWithoutOverflowing) {
    Mixer mixer;
    AudioSource music(mixer), effects(mixer);
    music.setVolume(0.5f);
    music.play(clipOf({0.5f, -0.5f}), /*loop=*/true);
    effects.playOneShot(clipOf({1, 0.5f, 0.25f}));
    // The loop at half volume gives 0.25 and -0.25 in turn. With the one-shot the first sum is
    // 1.25, held to 1; then -0.25 + 0.5 = 0.25 and 0.25 + 0.25 = 0.5, after which the loop is
    // alone.
    EXPECT_THAT(listen(mixer, 5), ElementsAre(1, 0.25f, 0.5f, -0.25f, 0.25f));
    music.stop();
    EXPECT_THAT(listen(mixer, 2), ElementsAre(0, 0));
}

TEST(Mixer, ResamplesAClipAndEndsIt) {
    Mixer mixer;
    AudioSource source(mixer);
    source.play(clipOf({0, 0.5f}, Mixer::kFrequency / 2), /*loop=*/false);
    // At half the frequency a sample lasts two outputs, and those between are interpolated: 0.25
    // lies midway from 0 to 0.5, and the last sample falls to silence the same way.
    EXPECT_THAT(listen(mixer, 5), ElementsAre(0, 0.25f, 0.5f, 0.25f, 0));
    EXPECT_FALSE(source.isPlaying());
    // A loop without samples has no start to return to; it must give silence and not spin forever.
    source.play(clipOf({}), /*loop=*/true);
    EXPECT_THAT(listen(mixer, 1), ElementsAre(0));
}

// A clip holds 16-bit samples: each level goes to the nearest, and one beyond -1..1 to the end of the range.
TEST(AudioClip, HoldsEachLevelAtTheNearestSixteenBitSample) {
    constexpr float kStep = 1 / AudioClip::kFullScale;
    const AudioClipPtr clip = clipOf({-1, 0.5f, 1, 2, -2, 0.25f * kStep, 0.75f * kStep, -0.75f * kStep});
    // 0.5 * 32768 = 16384, while 1 would give 32768, one more than 16 bits hold, and becomes
    // 32767. A quarter of a step rounds to 0, three quarters to 1.
    EXPECT_THAT(clip->samples, ElementsAre(-32768, 16384, 32767, 32767, -32768, 0, 1, -1));
    EXPECT_EQ(clip->level(1), 0.5f);
}

TEST(AudioDevice, OpensWhereThereIsADriverAndIsSilentWhereThereIsNone) {
    Mixer mixer;
    const Log::Capture log;
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    // A driver that cannot be opened leaves a closed device and a line in the log, so the game
    // goes on without sound.
    EXPECT_FALSE(AudioDevice(mixer).isOpen());
    EXPECT_TRUE(log.contains("no audio device"));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(AudioDevice(mixer).isOpen());
}

}  // namespace
}  // namespace engine
