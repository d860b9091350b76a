/*
 * Finds the audio text for a sound reference or a music occasion, decodes it and keeps the clip in
 * the shared resource caches. Sounds draw on a common budget of samples, while music is cached
 * without being counted. A sound that fails is remembered by its resource id, either as
 * undecodable or as having no room, so later calls answer without decoding it again.
 */
#include "services/resources/sounds.h"

#include <stdexcept>

#include "base/log.h"
#include "services/resources/caches.h"
#include "services/resources/outside_data.h"
#include "services/resources/res_helper.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"
#include "state/store/scenario_resources.h"

using engine::AudioClipPtr;

namespace Datacenter {
namespace {

// getAudioClip relies on std::length_error passing through decodeOrWarn to its own handler.
AudioClipPtr decode(std::string_view name, const std::string& data, std::size_t mostSamples = SIZE_MAX) {
    return OutsideData::decodeOrWarn(name, [&] { return ResHelper::loadAsAudioClip(data, mostSamples); });
}

AudioClipPtr loadBgm(BGM bgm) {
    // The scenario's entry refers to a resource, whereas a pack's entry holds the data URI itself.
    // If the reference finds no resource, the search goes on to the packs; if it finds one that is
    // damaged, the result is null and no pack is asked.
    if (const BgmInfo* own = curGame ? curGame->story->patch.bgm.find(bgm) : nullptr) {
        Log::warning(toText(bgm));
        if (const Res* res = getResByRef(own->data, ResType::AUDIO)) return decode(res->filename, res->data);
    }
    for (const auto& pack : res_pack_list) {
        if (const BgmInfo* packed = pack->bgm.find(bgm)) return decode(toText(bgm), packed->data);
    }
    return nullptr;
}

std::length_error noRoomFor(const Res& res) {
    return std::length_error(res.filename + ": the scenario's sounds would take too much memory");
}

}  // namespace

AudioClipPtr getAudioClip(const std::string& reference) {
    const Res* res = getResByRef(reference, ResType::AUDIO);
    if (!res) return nullptr;
    ResourceCaches& caches = resourceCaches();
    // Decoding takes long, so a sound that was refused is not decoded again.
    if (caches.undecodedSounds.contains(res->id)) return nullptr;
    if (caches.soundsWithoutRoom.contains(res->id)) throw noRoomFor(*res);
    return caches.sounds.get(res->id, [&] {
        AudioClipPtr clip;
        try {
            // The limit is what the earlier sounds have left: with 60,000,000 of the 67,108,864
            // samples used, this one may have 7,108,864. The subtraction does not wrap as long as
            // each counted clip kept within its own limit.
            clip = decode(res->filename, res->data, kMostScenarioSoundSamples - caches.soundSamples);
        } catch (const std::length_error&) {
            caches.soundsWithoutRoom.insert(res->id);
            Log::warning("{0} is not kept: the scenario's sounds would take too much memory", res->filename);
            throw noRoomFor(*res);
        }
        if (clip) caches.soundSamples += clip->samples.size();
        else caches.undecodedSounds.insert(res->id);
        return clip;
    });
}

AudioClipPtr getBgm(BGM bgm) {
    return resourceCaches().music.get(bgm, [bgm] { return loadBgm(bgm); });
}

}  // namespace Datacenter
