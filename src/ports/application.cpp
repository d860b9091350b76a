/*
 * Returns the plugged-in port, or a do-nothing static that outlives the call.
 */
#include "ports/application.h"

#include "ports/plug.h"

namespace ports {

ApplicationPort& application() {
    static ApplicationPort none;
    return Plug<ApplicationPort>::currentOr(none);
}

}  // namespace ports
