/*
 * Looks up the adverts port per call, with an advertless fallback.
 */
#include "ports/adverts.h"

#include "ports/plug.h"

namespace ports {

AdvertsPort& adverts() {
    static AdvertsPort none;
    return Plug<AdvertsPort>::currentOr(none);
}

}  // namespace ports
