// The scenarios that the player has: finding, storing and removing them.
#pragma once

#include <memory>
#include <string_view>

#include "base/table.h"
#include "state/records/fwd.h"

namespace Datacenter {

/// The scenario as stored, read on first use. Null when there is none; throws when its file is damaged.
std::shared_ptr<DataStory> getRawStory(int sid);
/// A copy for a game to own. Throws std::runtime_error when there is no such scenario.
std::shared_ptr<DataStory> copyOfStory(int sid);
/// Its entry in the index, or null.
const MetaDataStory* getMetaStory(int sid);

/// Keeps a downloaded scenario. Throws, having changed nothing, when the text is not the scenario of that
/// id, when the id is taken, or when it cannot be written.
void storeCustory(int storyid, std::string_view coded);
/// Its saves stay in their slots.
void removeStory(int storyid);

/// Reads every scenario file anew, and writes their index; the scenarios are read again when they are wanted.
void RebuildStoryIndex();
/// The same with the scenarios as `GameDB::getStorys` gives them.
void RebuildStoryIndex(Table<int, std::shared_ptr<DataStory>> stories);
/// The same with the entries as `GameDB::keepStoryEntries` gives them.
void RebuildStoryIndex(Table<int, std::shared_ptr<MetaDataStory>> entries);
void LoadStoryIndex();
void loadRawStorys();

}  // namespace Datacenter
