// The moments of the main loop, for whatever is neither a component nor a task.
#pragma once

#include "engine/core/signal.h"

namespace engine {

inline constexpr float kFixedStep = 0.02f;

struct LoopSignals {
    // Each comes before the components' step of the same name, and carries its length in seconds.
    Signal<float> fixedUpdate;
    Signal<float> update;
    Signal<float> lateUpdate;

    /// The new scene is constructed, and its `start` is next.
    Signal<> sceneLoaded;
    Signal<> resized;
    Signal<> lowMemory;
    /// The program gained (true) or lost the focus, as when the player comes back from another app.
    Signal<bool> focusChanged;
};

inline LoopSignals& loop() {
    static LoopSignals signals;
    return signals;
}

}  // namespace engine
