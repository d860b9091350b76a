// Without a window every port finishes at once, notes the call in the transcript and answers by itself.
#pragma once

#include "ports/windowless/answers.h"
#include "ports/windowless/transcript.h"

namespace ports {

/// Empties the transcript and the queued answers, and takes the camera back to the corner of the map.
void resetWindowless();

}  // namespace ports
