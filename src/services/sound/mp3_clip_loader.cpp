/*
 * Turns an MP3 held in memory into a clip of floats. FromMp3Data calls decode, which feeds all the
 * data to a decoder, collects its PCM chunk by chunk under two limits, and hands the bytes to the
 * WAV constructor to be split into channels. Failures leave as exceptions, and the decoder handle
 * is released on every path by its smart pointer.
 */
#include "services/sound/mp3_clip_loader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <mpg123.h>

namespace {

constexpr std::size_t kBytesPerSample = 2;
constexpr float kFullScale = 32768;
constexpr std::size_t kChunkBytes = 4096;

/// A small file of a stranger's can decode to gigabytes of silence.
constexpr std::size_t kLongestSeconds = 20 * 60;

// Division rounds down, so bytes of an incomplete last frame are dropped, and pcm[at + 1] stays
// inside the data.
std::vector<float> readChannel(std::string_view pcm, std::size_t channel, std::size_t frameBytes) {
    std::vector<float> samples(pcm.size() / frameBytes);
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        const std::size_t at = frame * frameBytes + channel * kBytesPerSample;
        // The casts to an unsigned byte keep a negative char from spreading its sign over the
        // other byte. Bytes 00 80 give 32768, which as int16_t is -32768 and so -1.0.
        const int bits = static_cast<std::uint8_t>(pcm[at]) | static_cast<std::uint8_t>(pcm[at + 1]) << 8;
        samples[frame] = static_cast<std::int16_t>(bits) / kFullScale;
    }
    return samples;
}

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

/// A decoder that has been given the whole file, and gives the first channel alone as 16-bit little-endian
/// PCM at the file's own rate, since a clip keeps no other.
Decoder openDecoder(std::string_view data) {
    Decoder decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!decoder) throw std::runtime_error("the MP3 decoder cannot be started");
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_ENDIAN | MPG123_MONO_LEFT, 0);
    // Clears the formats accepted by default, so that the 16-bit one added next is the only one
    // the decoder may choose.
    mpg123_format_none(decoder.get());
    mpg123_format2(decoder.get(), /*any rate*/ 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_open_feed(decoder.get());
    mpg123_set_filesize(decoder.get(), static_cast<off_t>(data.size()));  // for an estimate of the length
    mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(data.data()), data.size());
    return decoder;
}

WAV decode(std::string_view data, std::size_t mostSamples) {
    const Decoder decoder = openDecoder(data);
    long rate = 0;
    int channels = 0;
    // This also clears the flag that would make the first mpg123_read return MPG123_NEW_FORMAT and
    // end the loop below at once.
    if (mpg123_getformat(decoder.get(), &rate, &channels, nullptr) != MPG123_OK) {
        throw std::runtime_error("not MP3 data");
    }

    // Reading ends with the data, at damage, or where a second stream of another format begins.
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * kBytesPerSample;
    // At 44100 Hz with one channel this is 1200 * 44100 * 2 = 105840000 bytes.
    const std::size_t mostBytes = kLongestSeconds * rate * frameBytes;
    std::string pcm;
    // The estimate comes from the data, so both limits cap it before any memory is reserved.
    if (const off_t estimate = mpg123_length(decoder.get()); estimate > 0)
        pcm.reserve(std::min({static_cast<std::size_t>(estimate), mostSamples, mostBytes / frameBytes}) *
                    frameBytes);
    std::array<char, kChunkBytes> chunk{};
    for (int status = MPG123_OK; status == MPG123_OK;) {
        std::size_t read = 0;
        status = mpg123_read(decoder.get(), chunk.data(), chunk.size(), &read);
        // Appended before the status is tested, since the call that ends the loop may still have
        // delivered bytes.
        pcm.append(chunk.data(), read);
        if (pcm.size() / frameBytes > mostSamples) throw std::length_error("there is no room for the sound");
        if (pcm.size() > mostBytes) throw std::runtime_error("the MP3 sound is too long");
    }
    if (pcm.empty()) throw std::runtime_error("the MP3 data holds no sound");
    return {pcm, channels, static_cast<int>(rate)};
}

}  // namespace

WAV::WAV(std::string_view wav, int Channel, int freq) : ChannelCount(Channel), Frequency(freq) {
    const bool stereo = Channel == 2;
    const std::size_t frameBytes = stereo ? 2 * kBytesPerSample : kBytesPerSample;
    LeftChannel = readChannel(wav, 0, frameBytes);
    if (stereo) RightChannel = readChannel(wav, 1, frameBytes);
    SampleCount = static_cast<int>(LeftChannel.size());
}

engine::AudioClipPtr Mp3ClipLoader::FromMp3Data(std::string_view data, std::size_t mostSamples) {
    const WAV wav = decode(data, mostSamples);
    return engine::AudioClip::of("mp3", wav.Frequency, wav.LeftChannel);
}
