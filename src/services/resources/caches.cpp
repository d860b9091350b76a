/*
 * Hands out the one set of caches, emptying it first whenever the running story's uid differs from
 * that of the previous call.
 */
#include "services/resources/caches.h"

#include <utility>

#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"

ResourceCaches& resourceCaches() {
    static ResourceCaches caches;
    static int filledFor = 0;
    const auto& game = Datacenter::curGame;
    const int scenario = game && game->story ? game->story->uid : 0;
    if (std::exchange(filledFor, scenario) != scenario) caches = {};
    return caches;
}
