// The files of the scenarios, their index and the scenario patch.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "state/records/story_index.h"
#include "state/storage/read_files.h"

namespace GameDB {

/// Copies the built-in scenarios into the data folder, over whatever differs from them.
void InitStoryDB();

/// Every scenario, by id. A file that cannot be read is renamed aside, except in the editor.
Table<int, std::shared_ptr<DataStory>> getStorys();
using ReadStory = ReadFile<DataStory>;
/// The scenario files, each read and decoded, or with what is wrong with it. Changes nothing, and so may
/// run on another thread.
std::vector<ReadStory> readStoryFiles();
/// What `getStorys` makes of the files that were read.
Table<int, std::shared_ptr<DataStory>> keepStoryFiles(std::vector<ReadStory> read);
using ReadStoryEntry = ReadFile<MetaDataStory>;
/// The same for the index: each scenario's entry, the scenario let go as soon as its entry is made.
std::vector<ReadStoryEntry> readStoryEntries();
Table<int, std::shared_ptr<MetaDataStory>> keepStoryEntries(std::vector<ReadStoryEntry> read);
/// Null when there is no such file, or when it holds another scenario, and is then set aside. Throws when it
/// is damaged.
std::shared_ptr<DataStory> readStoryFromFile(int sid);
void storeCustory(int sid, std::string_view coded);
void removeStory(int sid);

// For bug reports.
std::optional<std::string> readStoryRaw(int sid);
int getStorySize(int sid);

/// Whether the index can be read and lists exactly the scenario files that there are.
bool isStoryIndexCorrect();
bool storyIndexExists();
/// Nothing when there is none; one that cannot be read is renamed aside, to be made anew.
std::optional<MetaStoryIndex> readStoryIndex();
void saveStoryIndex(const MetaStoryIndex& index);

/// Null when there is none. One that cannot be read is renamed aside.
std::shared_ptr<DataStory> getStoryPatch();
void storeStoryPatch(std::string_view coded);
void delStoryPatch();

}  // namespace GameDB
