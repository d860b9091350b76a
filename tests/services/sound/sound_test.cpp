/*
 * Drives a SoundManager with tiny made-up clips and checks the fading of music, the choice of
 * voices, and the MP3 and PCM readers. Time passes only through `step`, in frames of an eighth of
 * a second, so most volumes can be compared exactly. The second fixture runs in real time, holding
 * one piece back in its loader to show what is heard meanwhile. The MP3 tests encode their own
 * input with LAME.
 */
#include <array>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <lame/lame.h>

#include "base/preference.h"
#include "services/sound/mp3_clip_loader.h"
#include "services/sound/sound_manager.h"

namespace {

using engine::AudioClip;
using testing::ElementsAre;

/// Every clip is one sample: 1 for a woman's voice, -1 for a man's second take and 0.5 for all else.
engine::AudioClipPtr testClip(const std::string& name) {
    // Takes are numbered from 0. Those ending in 0 and 1 exist and 2 gives null, so each voice
    // table has two takes.
    if (name.starts_with("sound/voice") && name.back() > '1') return nullptr;
    // "female" has to be tested first, since "female_response_1" also ends with "male_response_1".
    const float level = name.find("female") != name.npos ? 1 : name.ends_with("male_response_1") ? -1 : 0.5f;
    return AudioClip::of(name, engine::Mixer::kFrequency, std::array{level});
}

class Sound : public testing::Test {
protected:
    Sound() { sound.setMaxBGM(0.5f); }

    void pass(float seconds) {
        // 0.125 has an exact binary form, so no rounding builds up: `pass(0.5f)` is four frames.
        for (int frame = 0; frame < seconds * 8; ++frame) sound.step(0.125f);
    }
    std::string playing() const { return sound.music().isPlaying() ? sound.music().clip()->name : ""; }

    SoundManager sound{testClip};
};

TEST_F(Sound, MusicFadesOutSwitchesAndFadesInToJustBelowTheMaximum) {
    sound.PlayBG(BGM::OPEN);
    pass(3);
    // The volume moves by 0.0625 a frame, so it rests one frame's step below the maximum of 0.5.
    EXPECT_EQ(sound.music().volume(), 0.4375f);
    sound.PlayBG(BGM::OPEN);
    EXPECT_EQ(sound.music().volume(), 0.4375f);

    sound.PlayBG(BGM::PK, testClip("a script's"));
    pass(0.5f);
    EXPECT_EQ(playing(), "sound/music/open");
    // Four frames down: 0.4375 - 4 * 0.0625 = 0.1875, with the old piece still playing.
    EXPECT_EQ(sound.music().volume(), 0.1875f);
    pass(0.5f);
    EXPECT_EQ(playing(), "a script's");
    // Three more frames reach 0, and the fourth brings the new piece up to 0.0625.
    EXPECT_EQ(sound.music().volume(), 0.0625f);

    sound.setMaxBGM(0.2f);
    pass(1);
    EXPECT_EQ(sound.music().volume(), 0.2f);
    // A target below 0 counts as 0. From 0.2 to 0 in one second leaves 0.1 at the half, where a
    // real -3 would be far below zero.
    sound.SetBGMVolume(-3, 1);
    pass(0.5f);
    EXPECT_FLOAT_EQ(sound.music().volume(), 0.1f);
}

TEST_F(Sound, AStoppedPieceStaysSilentUntilItIsAskedForAgain) {
    sound.PlayBG(BGM::AI_TURN);
    pass(3);
    sound.StopBGM();
    // Eight frames, of which the fade from 0.4375 needs seven.
    pass(1);
    EXPECT_EQ(playing(), "");
    sound.PlayBG(BGM::AI_TURN);
    pass(1);
    EXPECT_EQ(playing(), "sound/music/ai_turn");
    EXPECT_EQ(sound.music().volume(), 0.4375f);
}

TEST_F(Sound, VoicesComeFromEveryTakeOfTheRightTableAtTheEffectsVolume) {
    sound.setMaxEFF(0.5f);
    std::set<float> heard;
    // Were the two takes drawn evenly, thirty draws would miss one of them about once in 537
    // million runs.
    for (int i = 0; i < 30; ++i) {
        sound.PlayVoiceRespones(/*male=*/true);
        // A clip is one sample long, so mixing one sample uses it up and the next voice is heard
        // alone.
        float sample[1];
        sound.mixer().mix(sample);
        heard.insert(sample[0]);
    }
    // At the effects volume of 0.5 the man's takes give 0.5 * 0.5 = 0.25 and -1 * 0.5 = -0.5. A
    // woman's voice would add 0.5.
    EXPECT_THAT(heard, ElementsAre(-0.5f, 0.25f));
    EXPECT_EQ(SoundNames::of(BATTLE_EFFECT::TOUSHI), "sound/battle/toushi");
    EXPECT_EQ(SoundNames::of(PK_EFFECT::SHIQI_UP), "sound/duel/shiqi_up");
}

/// In real time, with the duel music held up on its way from the decoder until `release`.
class MusicDecodedAside : public testing::Test {
protected:
    MusicDecodedAside() {
        tasks::setVirtualTime(false);
        sound.setMaxBGM(0.5f);
        sound.PlayBG(BGM::OPEN);
        untilPlaying("sound/music/open");
        pass(3);
    }
    ~MusicDecodedAside() override {
        if (!released) release();  // before the decoding is joined
        tasks::setVirtualTime(true);
    }

    void release() {
        // A promise may be fulfilled only once and throws the second time, so the destructor looks
        // at this flag.
        released = true;
        decoded.set_value();
    }
    void pass(float seconds) {
        for (int frame = 0; frame < seconds * 8; ++frame) sound.step(0.125f);
    }
    std::string playing() const { return sound.music().isPlaying() ? sound.music().clip()->name : ""; }
    /// Runs the frames of the game's loop, with the sound's own steps, until the piece has been taken up.
    void untilPlaying(const std::string& piece) {
        // The bound of 2000 frames turns a piece that never comes into a failure instead of a
        // hang. The sleep gives the decoding real time to finish.
        for (int frame = 0; frame < 2000 && playing() != piece; ++frame) {
            tasks::runFrame(0.125f);
            sound.step(0.125f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(playing(), piece);
    }

    // Declared before `sound`, whose loader waits on them, so they outlive it.
    std::promise<void> decoded;
    std::shared_future<void> duelMusic = decoded.get_future().share();
    bool released = false;
    SoundManager sound{[this](const std::string& name) {
        if (name.ends_with("/pk")) duelMusic.wait();
        return testClip(name);
    }};
};

TEST_F(MusicDecodedAside, TheLastPieceFadesOutAndStaysSilentUntilTheNewOneIsReady) {
    sound.PlayBG(BGM::PK);
    pass(2);
    // The fade took seven of the sixteen frames. The old piece then runs on at volume 0 until its
    // successor is decoded.
    EXPECT_EQ(playing(), "sound/music/open");
    EXPECT_EQ(sound.music().volume(), 0);
    release();
    untilPlaying("sound/music/pk");
    EXPECT_EQ(sound.music().volume(), 0);
    pass(0.5f);
    EXPECT_EQ(sound.music().volume(), 0.25f);
}

TEST_F(MusicDecodedAside, APieceAskedForWhileAnotherIsDecodedTakesItsPlace) {
    sound.PlayBG(BGM::PK);
    pass(0.5f);
    sound.PlayBG(BGM::OPEN);
    release();
    // `untilPlaying` would return at once, as the old piece never stopped. These frames give the
    // late clip time to arrive, and it must not be taken up.
    for (int frame = 0; frame < 200; ++frame) {
        tasks::runFrame(0.125f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    pass(1);
    EXPECT_EQ(playing(), "sound/music/open");
    // The fade had come down to 0.1875, and four frames upward restore 0.4375.
    EXPECT_EQ(sound.music().volume(), 0.4375f);
}

TEST(TheGamesSound, FollowsTheSettingsAndOutlivesAScene) {
    Preference::setBGM_volume(0.25f);
    SoundManager& sound = SoundManager::instance();
    EXPECT_EQ(sound.MaxBGM(), 0.25f);
    Preference::setEFF_volume(0.75f);
    EXPECT_EQ(sound.MaxEFF(), 0.75f);

    const engine::AudioClipPtr piece = testClip("piece");
    sound.PlayBG(BGM::OPEN, piece);
    tasks::scene().close();
    tasks::runFrame(1);
    // Compares pointers: the very same clip must still be set after the scene has closed.
    EXPECT_EQ(sound.music().clip(), piece);
}

/// Half a second of a tone on the left and silence on the right.
std::string stereoMp3(int frequency) {
    std::vector<short> left(frequency / 2), right(frequency / 2);
    // 16384 is half of full scale. Taking the left channel gives a peak near 0.5, while a mix with
    // the silent right would give about 0.25 and fail the test.
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<short>(16384 * std::sin(i * 0.1));
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), frequency);
    lame_set_out_samplerate(encoder.get(), frequency);
    lame_init_params(encoder.get());
    std::vector<unsigned char> file(64 * 1024);
    int size = lame_encode_buffer(encoder.get(), left.data(), right.data(), frequency / 2, file.data(), 0);
    // The encoder holds back its last samples, so the flush is appended behind the bytes already
    // written.
    size += lame_encode_flush(encoder.get(), file.data() + size, 0);
    return {file.begin(), file.begin() + size};
}

TEST(Mp3, AStereoFileGivesItsLeftChannel) {
    const engine::AudioClipPtr clip = Mp3ClipLoader::FromMp3Data(stereoMp3(32000));
    EXPECT_EQ(clip->frequency, 32000);
    EXPECT_NEAR(clip->seconds(), 0.55f, 0.1f);  // the encoder pads both ends
    EXPECT_NEAR(std::ranges::max(clip->samples) / AudioClip::kFullScale, 0.5f, 0.06f);
}

TEST(Mp3, WhatIsNoMp3IsRefused) {
    EXPECT_THROW(Mp3ClipLoader::FromMp3Data(""), std::runtime_error);
    // 'x' is 0x78, and an MPEG audio frame starts with 0xff, so no frame can be found in the text.
    EXPECT_THROW(Mp3ClipLoader::FromMp3Data(std::string(9000, 'x')), std::runtime_error);
}

TEST(Mp3, PcmBecomesFloatsInWholeFrames) {
    // The length is given because the text starts with a zero byte. Read as little-endian pairs it
    // holds -32768 and 32767, and the odd fifth byte is dropped. With two channels these are one
    // frame, left and right.
    const std::string pcm("\x00\x80\xff\x7f\x01", 5);
    EXPECT_THAT(WAV(pcm, 1, 8000).LeftChannel, ElementsAre(-1, 32767 / 32768.0f));
    EXPECT_FALSE(WAV(pcm, 1, 8000).RightChannel);
    EXPECT_THAT(*WAV(pcm, 2, 8000).RightChannel, ElementsAre(32767 / 32768.0f));
    EXPECT_EQ(WAV(pcm, 2, 8000).SampleCount, 1);
}

}  // namespace
