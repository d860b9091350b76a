// The sounds and music that the game asks for. Nothing here waits.
#pragma once

#include "state/records/sound_ids.h"

enum class BGM;

namespace ports {

class SoundPort {
public:
    virtual ~SoundPort() = default;

    virtual void PlayEF(EFFECT sound) = 0;
    virtual void PlaySC(STRATEGY_COMMON sound) = 0;
    virtual void PlayBEF(BATTLE_EFFECT sound) = 0;
    virtual void PlayPKEF(PK_EFFECT sound) = 0;
    /// Fades to that music, unless it is playing already.
    virtual void PlayBG(BGM music) = 0;
    /// An officer answers a call, or gives an order. Silent when the player has switched voices off.
    virtual void PlayVoiceRespones(bool male) = 0;
    virtual void PlayVoiceOrder(bool male) = 0;
};

SoundPort& sound();

}  // namespace ports
