// Decodes a whole MP3 file into a clip. Safe on worker threads.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

/// The samples of signed 16-bit little-endian PCM, as floats from -1 up to but without 1.
struct WAV {
    WAV(std::string_view wav, int Channel, int freq);

    std::vector<float> LeftChannel;
    std::optional<std::vector<float>> RightChannel;
    int ChannelCount;
    int SampleCount;
    int Frequency;
};

namespace Mp3ClipLoader {

/// A clip named "mp3" of the first channel. Throws std::runtime_error when the data holds no sound that can
/// be decoded, or more than twenty minutes of it, and std::length_error when it holds more than
/// `mostSamples`.
engine::AudioClipPtr FromMp3Data(std::string_view data, std::size_t mostSamples = SIZE_MAX);

}  // namespace Mp3ClipLoader
