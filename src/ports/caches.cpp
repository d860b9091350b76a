/*
 * Looks up the two cache ports separately, so either can fall back alone.
 */
#include "ports/caches.h"

#include "ports/plug.h"

namespace ports {

ResourceCachePort& resourceCache() {
    static ResourceCachePort none;
    return Plug<ResourceCachePort>::currentOr(none);
}

DiskCachePort& diskCache() {
    // Static, because the returned reference must outlive this call.
    static DiskCachePort none;
    return Plug<DiskCachePort>::currentOr(none);
}

}  // namespace ports
