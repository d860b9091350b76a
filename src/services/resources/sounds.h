// Music and sounds from the scenario and the resource packs. Null when missing or, with a warning, damaged.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "state/records/const/stories.h"

namespace Datacenter {

/// By a reference such as "res:12".
engine::AudioClipPtr getAudioClip(const std::string& reference);
/// The scenario's own piece for this occasion, else that of the first pack that has one.
engine::AudioClipPtr getBgm(BGM bgm);

}  // namespace Datacenter
