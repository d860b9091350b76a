/*
 * Runs pieces of the turn behind one guard, so that a standard exception ends only the piece that
 * threw it. Other kinds of exception pass through.
 */
#include "turn/step.h"

#include "base/log.h"
#include "rules/effects/ending.h"
#include "rules/effects/notices.h"
#include "turn/controls.h"

namespace TurnLoop {

void step(const std::function<void()>& work) {
    if (LogicHelper::GameEnd) return;
    std::string failure;
    try {
        work();
        return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // The text was copied because the exception dies with its handler. The message waits, so it is
    // shown only after the handler has been left.
    Log::error("a step of the turn failed: {0}", failure);
    LogicHelper::showMessage("SYS.TURN_STEP_FAILED", failure);
}

void scriptStep(const std::function<void()>& hook) {
    if (LogicHelper::GameEnd) return;
    ScriptHold hold;
    step(hook);
    // Reached after a failed hook too, since step has already dealt with its exception.
    hold.end();
}

}  // namespace TurnLoop
