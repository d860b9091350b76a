/*
 * Gives scripts the scenario's sounds and music, the way back to the main menu, and a pause. The
 * members hold no state of their own: each call goes straight to the sound manager, the scenes or
 * the task scheduler. Sounds are first looked up by the reference that the script passes.
 */
#include "script/host/proxies/control.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/tasks.h"
#include "ports/scenes.h"
#include "script/host/proxies/conversions.h"
#include "script/runtime/values/host_error.h"
#include "services/resources/sounds.h"
#include "services/sound/sound_manager.h"
#include "state/records/const/stories.h"

using namespace script;

namespace KELO_STUB {
namespace {

// Turns a length_error into a HostError, so that the script gets a script error with a message;
// other exceptions pass through unchanged.
engine::AudioClipPtr clipOf(const Value& reference) {
    try {
        return Datacenter::getAudioClip(toText(reference));
    } catch (const std::length_error&) {
        throw HostError("The scenario's sounds would take too much memory.");
    }
}

void PlaySFX(const NativeCall& call) {
    // A reference that yields no clip plays nothing and raises no error.
    if (engine::AudioClipPtr clip = clipOf(call.args[0]))
        SoundManager::instance().PlayAudioClip(std::move(clip));
}

/// The scenario's music stands in for that of the map at peace.
void PlayBGM(const NativeCall& call) {
    // Without a clip the music already playing goes on.
    if (engine::AudioClipPtr clip = clipOf(call.args[0]))
        SoundManager::instance().PlayBG(BGM::BATTLE_SAFE, std::move(clip));
}

/// The game is not saved.
void ExitStory() { ports::scenes().loadScene(SCENE_NAME::MAINMENU); }

void Sleep(const NativeCall& call) {
    if (call.args.empty()) throw HostError("Control.Sleep needs a number of seconds");
    const float seconds = toFloat(call.args[0]);
    // Must come before std::max below: comparisons with NaN are false, so std::max(NaN, 0.f) would
    // return NaN.
    if (std::isnan(seconds)) throw HostError("Control.Sleep needs a number of seconds");
    // Negative times count as none: -2 waits 0 seconds.
    tasks::delay(std::max(seconds, 0.f));
}

}  // namespace

const MemberTable& ProxyControl::members() {
    using Member = MembersOf<ProxyControl>;
    // Sleep is listed as a waiting method because it delays the task it runs in; the others return
    // at once.
    static const MemberTable table{
        Member::method("PlaySFX", [](ProxyControl&, const NativeCall& call) { PlaySFX(call); }),
        Member::method("PlayBGM", [](ProxyControl&, const NativeCall& call) { PlayBGM(call); }),
        Member::method("StopBGM",
                       [](ProxyControl&, const NativeCall&) { SoundManager::instance().StopBGM(); }),
        Member::method("ExitStory", [](ProxyControl&, const NativeCall&) { ExitStory(); }),
        Member::waitingMethod("Sleep", [](ProxyControl&, const NativeCall& call) { Sleep(call); }),
    };
    return table;
}

}  // namespace KELO_STUB
