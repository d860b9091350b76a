/*
 * Hands out a plain ScriptPort when no other is plugged in.
 */
#include "ports/script.h"

#include "ports/plug.h"

namespace ports {

ScriptPort& script() {
    static ScriptPort noScript;
    return Plug<ScriptPort>::currentOr(noScript);
}

}  // namespace ports
