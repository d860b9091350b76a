/*
 * Loads a scenario of the packed database into the global store and then updates the map from it.
 */
#include "support/built_in_story.h"

#include "setup/new_game.h"
#include "setup/startup.h"
#include "state/map/facility_marks.h"
#include "state/records/story.h"
#include "state/storage/encoding.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"

void startBuiltInStory(int id) {
    Datacenter::loadFixData();
    Datacenter::loadGlobel();
    // `loadStory` gets only the id, so the decoded scenario has to be stored under it first.
    Datacenter::rawStorys[id] =
        GameDB::decodeStory(GameDB::readBuiltIn("database/story_" + std::to_string(id)));
    Datacenter::loadStory(id, /*withCustomGroup=*/false);
    MapData::updateAfterStoryLoaded();
}
