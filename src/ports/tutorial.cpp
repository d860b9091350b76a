/*
 * Answers with the newest plugged teacher, or one that does nothing.
 */
#include "ports/tutorial.h"

#include "ports/plug.h"

namespace ports {

TutorialPort& tutorial() {
    static TutorialPort none;
    return Plug<TutorialPort>::currentOr(none);
}

}  // namespace ports
