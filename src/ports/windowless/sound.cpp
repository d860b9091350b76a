/*
 * Notes each sound or piece of music the game asks for instead of playing it. The enumerator goes
 * into the value as a number, so an entry has to be read together with its call name: the same
 * number can mean different sounds in PlayEF and PlaySC.
 */
#include "ports/sound.h"

#include "base/numeric.h"
#include "ports/plug.h"
#include "ports/windowless/transcript.h"

namespace ports {
namespace {

class WindowlessSound final : public SoundPort {
    void PlayEF(EFFECT sound) override { note({.what = "PlayEF", .value = toInt(sound)}); }
    void PlaySC(STRATEGY_COMMON sound) override { note({.what = "PlaySC", .value = toInt(sound)}); }
    void PlayBEF(BATTLE_EFFECT sound) override { note({.what = "PlayBEF", .value = toInt(sound)}); }
    void PlayPKEF(PK_EFFECT sound) override { note({.what = "PlayPKEF", .value = toInt(sound)}); }
    void PlayBG(BGM music) override { note({.what = "PlayBG", .value = toInt(music)}); }
    // Value 1 stands for the male voice, 0 for the other.
    void PlayVoiceRespones(bool male) override { note({.what = "PlayVoiceRespones", .value = male}); }
    void PlayVoiceOrder(bool male) override { note({.what = "PlayVoiceOrder", .value = male}); }
};

}  // namespace

SoundPort& sound() {
    static WindowlessSound windowless;
    return Plug<SoundPort>::currentOr(windowless);
}

}  // namespace ports
