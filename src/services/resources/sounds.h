// Music and sounds from the scenario and the resource packs. Null when missing or, with a warning, damaged.
#pragma once

#include <cstddef>
#include <string>

#include "engine/audio/audio_clip.h"
#include "state/records/const/stories.h"

namespace Datacenter {

/// The samples that the scenario's sounds may hold together, decoded: 128 MB, some 23 minutes at 48 kHz.
inline constexpr std::size_t kMostScenarioSoundSamples = std::size_t{64} << 20;

/// By a reference such as "res:12", decoded once for each resource, however it is named. Throws
/// std::length_error when the sound would take the scenario's sounds beyond `kMostScenarioSoundSamples`.
engine::AudioClipPtr getAudioClip(const std::string& reference);
/// The scenario's own piece for this occasion, else that of the first pack that has one.
engine::AudioClipPtr getBgm(BGM bgm);

}  // namespace Datacenter
