// A scenario in the making, and the steps that fill in its records.
#pragma once

#include "pack/scenarios/muster.h"
#include "state/records/story.h"

namespace pack {

struct Draft {
    const ScenarioFile& file;
    const Chronicle& chronicle;
    const Plan plan;
    const Muster muster;
    DataStory story;
};

// The force that a house key names. It must be on the map, and addForces must have put it there.
int forceId(const Json& key, const Draft& draft);

// Cities, passes and harbours with their facilities, garrisons and stores.
void addBuildings(Draft& draft);
// Every officer, living or not, and the treasures.
void addHeroes(Draft& draft);
// The forces and the bandits, their relations and their league.
void addForces(Draft& draft);
// Gives the officers of each force the posts that its rank and their merit allow.
void grantPosts(Draft& draft, const DataFix& rules);
void addEvents(Draft& draft);

}  // namespace pack
