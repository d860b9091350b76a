/*
 * Drives the LAME encoder over a whole sound in memory: settings, all samples in one call, the
 * flush, and last the tag frame written over the start of the result.
 */
#include "sound/mp3.h"

#include <memory>
#include <stdexcept>

#include <lame/lame.h>

namespace sound {
namespace {

constexpr int kKilobitsPerSecond = 80;
constexpr int kQuality = 5;
constexpr size_t kSpareBytes = 16384;

// LAME reports failure as a negative number; other results, such as a count of bytes, pass
// through.
int checked(int result) {
    if (result < 0) throw std::runtime_error("the MP3 encoder failed with " + std::to_string(result));
    return result;
}

}  // namespace

std::string encodeMp3(const Samples& samples) {
    // The encoder is closed on every way out, also when checked() throws.
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, kRate);
    lame_set_out_samplerate(lame, kRate);
    lame_set_brate(lame, kKilobitsPerSecond);
    lame_set_quality(lame, kQuality);
    checked(lame_init_params(lame));

    // A byte per sample is ample: a second takes 32000 here but only 10000 at 80 kilobits. The
    // spare bytes cover short sounds and the flush.
    std::vector<unsigned char> bytes(samples.size() + kSpareBytes);
    const int room = static_cast<int>(bytes.size());
    int used = checked(lame_encode_buffer_ieee_float(lame, samples.data(), samples.data(),
                                                     static_cast<int>(samples.size()), bytes.data(), room));
    used += checked(lame_encode_flush(lame, bytes.data() + used, room - used));
    // Must follow the flush, because the totals are known only then. It replaces the placeholder
    // frame that LAME put first, so `used` doesn't change.
    lame_get_lametag_frame(lame, bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + used};
}

}  // namespace sound
