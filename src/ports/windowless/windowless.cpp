/*
 * Resets the shared state; the camera moves first, because clear() must also drop its note.
 */
#include "ports/windowless/windowless.h"

#include "ports/map.h"
#include "ports/windowless/command_answers.h"

namespace ports {

void resetWindowless() {
    map().CamMoveTo({}, false, 0);
    answers() = {};
    commandAnswers() = {};
    transcript().clear();
}

}  // namespace ports
