/*
 * Both patches write through game.story, so the game must already hold its own copy of the
 * scenario there.
 */
#include "setup/patches.h"

#include "base/log.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/library.h"

namespace Datacenter {

void ApplyStoryPatch(DataSave& game) {
    DataStory& story = *game.story;
    if (!storyPatch || story.isCuStory() || story.sid == DataStory::kTutorialId) return;
    Log::info("apply storypatch");
    story.res = storyPatch->res;
}

void ApplySavePatch(DataSave& game) {
    if (!game.storypacth) return;
    Log::info("apply savepatch");
    for (const auto& [id, fix] : game.storypacth->groupfix) {
        // An added force that is not among the game's groups is left out; heroes are added without
        // such a check.
        if (game.groups.contains(id)) game.story->groupfix.set(id, fix);
    }
    for (const auto& [id, info] : game.storypacth->herofix) game.story->herofix.set(id, info);
}

}  // namespace Datacenter
