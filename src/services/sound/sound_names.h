// The built-in resource that holds each sound. The program that makes the sounds writes to the same names.
#pragma once

#include <string>

#include "state/records/const/stories.h"
#include "state/records/sound_ids.h"

namespace SoundNames {

// A value outside its enumeration throws std::out_of_range.

std::string of(EFFECT sound);           ///< "sound/ui/btn"
std::string of(STRATEGY_COMMON sound);  ///< "sound/realm/dev"
std::string of(BATTLE_EFFECT sound);    ///< "sound/battle/attack_normal"
std::string of(PK_EFFECT sound);        ///< "sound/duel/arch_end"
std::string of(BGM music);              ///< "sound/music/open"

enum class Voice { Response, Order };

/// "sound/voice/male_response_0". The takes of a voice are numbered from 0, without gaps.
std::string of(Voice voice, bool male, int take);

}  // namespace SoundNames
