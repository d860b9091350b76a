// What the program holds beside the running game: scenarios, save slots, packs, and players' heroes.
// It is filled at start-up; see setup/startup.h.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "state/records/custom.h"
#include "state/records/map_info.h"
#include "state/records/options.h"
#include "state/records/statics.h"
#include "state/records/story_index.h"

namespace Datacenter {

// Built in.
inline std::shared_ptr<const DataFix> builtInRules;  // every game starts from a copy
inline std::shared_ptr<const FixLegends> fixlegends;
inline MapInfo sys_mapinfo;  // the map of scenarios whose own has the id 0

// Scenarios, as stored. No game ever changes one.
inline Table<int, std::shared_ptr<DataStory>> rawStorys;  // those read so far; see getRawStory
inline MetaStoryIndex metaStoryIndex;
inline std::shared_ptr<DataStory>
    storyPatch;  // the server's newer resources for the built-in ones; may be null

// The player's own.
inline std::vector<std::shared_ptr<DataSave>> rawSaves;          // by slot; null for an empty one
inline std::vector<std::shared_ptr<DataResPack>> res_pack_list;  // in the player's order
inline std::vector<DataStatics> historys;
inline DataCustomHero customheros;
inline std::optional<DataPlayerHero> playerheros;
inline Table<int, DataCustomGroup> m_customgroups;  // the forces he has made for the next game

inline DataSysSetting datasyssetting;
inline std::optional<DataDebugCfg> debugcfg;

}  // namespace Datacenter
