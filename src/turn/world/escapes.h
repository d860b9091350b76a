// Captives who slip their guards.
#pragma once

namespace TurnLoop {

/// The longer one has been held, the likelier he escapes. At most three do in a turn. Waits.
void updateFuluEscapePerXun();

}  // namespace TurnLoop
