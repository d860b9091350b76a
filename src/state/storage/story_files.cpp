/*
 * Keeps each scenario of the data folder in a file of its own, with an index and a patch file
 * beside them. A scan has two steps: the read step decodes every file, and the keep step judges
 * the results and sets bad files aside. The id in a file's name must agree with the one in its
 * contents, which both the scan and the read of a single scenario enforce. Installing a changed
 * built-in scenario drops the index, which would otherwise no longer match.
 */
#include "state/storage/story_files.h"

#include <algorithm>

#include "base/json_fields.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/resources.h"
#include "base/strings.h"
#include "state/records/story.h"
#include "state/storage/data_folder.h"
#include "state/storage/encoding.h"

namespace GameDB {
namespace {

constexpr int kBuiltInStories[] = {1, 2, 3, 4, 5, 6, 7, 8, DataStory::kTutorialId};
// Neither this name nor the patch's starts with `story_`, so `storyFiles` does not take them for
// scenarios.
constexpr char kIndexFile[] = "storyindex.dat";
constexpr char kPatchFile[] = "storypatch.dat";

std::string fileOf(int sid) { return strFormat("story_{0}.dat", sid); }

std::vector<Files::Path> storyFiles() { return Files::list(GetPersistenPath(), "story_", ".dat"); }

// Takes the number after the first underscore, up to the next one or the end of the stem:
// `story_12.dat` gives 12. The index [1] relies on the `story_` prefix that `storyFiles` asks for.
std::optional<int> idInName(const Files::Path& file) {
    return Strings::parseInt(Strings::split(file.stem().string(), '_')[1]);
}

std::string misnamed(const Files::Path& file, int sid) {
    return strFormat("{0} holds scenario {1}", file.filename().string(), sid);
}

void install(int sid) {
    const std::optional<std::string> builtIn = Resources::read(strFormat("database/story_{0}", sid));
    // A scenario that is not in the folder yet also differs from the built-in text, and so is
    // written. An equal one is left alone, and the index with it.
    if (!builtIn || readStoryRaw(sid) == builtIn) return;
    removeFile(kIndexFile);  // it would go on showing the old title and version
    storeCustory(sid, *builtIn);
}

}  // namespace

void InitStoryDB() {
    Log::info("STORY DB NOT EXIST, INIT...");
    for (const int sid : kBuiltInStories) {
        try {
            install(sid);
        } catch (const FileError& error) {
            // One scenario that cannot be installed does not hold up the rest.
            Log::warning("cannot install scenario {0}: {1}", sid, error.what());
        }
    }
}

Table<int, std::shared_ptr<DataStory>> getStorys() { return keepStoryFiles(readStoryFiles()); }

std::vector<ReadStory> readStoryFiles() {
    return readEach<DataStory>(
        storyFiles(), [](const Files::Path& file) { return decodeStory(Files::read(file).value_or("")); });
}

// What is read of each scenario file, by scenario.
template <class Record>
Table<int, std::shared_ptr<Record>> keepEach(std::vector<ReadFile<Record>> read) {
    Table<int, std::shared_ptr<Record>> stories;
    for (ReadFile<Record>& entry : read) {
        // A file from outside must not pass for another scenario, least of all a built-in one, so one whose
        // name is not its scenario's goes aside, and two files can never hold the same scenario.
        if (entry.record && entry.file.filename() != fileOf(entry.record->sid))
            entry.fault = misnamed(entry.file, entry.record->sid);
        else if (entry.record && stories.contains(entry.record->sid))
            entry.fault = strFormat("scenario {0} is there twice", entry.record->sid);
        // A fault from the reading or from the checks above keeps the scenario out of the table.
        // `story_12.dat` with scenario 5 inside is logged and renamed, and 5 stays free for
        // `story_5.dat`. In the editor the file keeps its name.
        if (entry.fault.empty()) {
            stories.set(entry.record->sid, entry.record);
            continue;
        }
        Log::warning("load story {0} errer:{1}", entry.file.filename().string(), entry.fault);
        if (!Platform::inEditor()) Files::setAside(entry.file);
    }

    // By number, which is not the order of the file names.
    std::vector<int> ids = stories.keys();
    std::ranges::sort(ids);
    Table<int, std::shared_ptr<Record>> sorted;
    for (const int sid : ids) sorted.set(sid, stories.at(sid));
    return sorted;
}

Table<int, std::shared_ptr<DataStory>> keepStoryFiles(std::vector<ReadStory> read) {
    return keepEach(std::move(read));
}

std::vector<ReadStoryEntry> readStoryEntries() {
    return readEach<MetaDataStory>(storyFiles(), [](const Files::Path& file) {
        const std::shared_ptr<DataStory> story = decodeStory(Files::read(file).value_or(""));
        story->SelfLink();
        return std::make_shared<MetaDataStory>(*story);
    });
}

Table<int, std::shared_ptr<MetaDataStory>> keepStoryEntries(std::vector<ReadStoryEntry> read) {
    return keepEach(std::move(read));
}

std::shared_ptr<DataStory> readStoryFromFile(int sid) {
    const std::optional<std::string> coded = readStoryRaw(sid);
    if (!coded) return nullptr;
    // An error from the decoder is not caught here: it reaches the caller, and the file stays
    // where it is. Only a wrong id sets the file aside.
    std::shared_ptr<DataStory> story = decodeStory(*coded);
    if (story->sid == sid) return story;
    // As in the scan: the file goes aside, and the scenario that its name promised is not there.
    const Files::Path file = GetPersistenPath() / fileOf(sid);
    Log::warning("load story {0} errer:{1}", file.filename().string(), misnamed(file, story->sid));
    if (!Platform::inEditor()) Files::setAside(file);
    return nullptr;
}

// Writes the text without decoding it. If it holds another scenario than `sid`, the next read
// rejects the file.
void storeCustory(int sid, std::string_view coded) { writeTextFile(fileOf(sid), coded); }

void removeStory(int sid) { removeFile(fileOf(sid)); }

std::optional<std::string> readStoryRaw(int sid) { return readTextFile(fileOf(sid)); }

int getStorySize(int sid) { return fileSize(fileOf(sid)); }

// Compares the index with the file names alone; no scenario file is opened.
bool isStoryIndexCorrect() {
    const std::optional<MetaStoryIndex> index = readStoryIndex();
    if (!index) return false;

    std::vector<int> onDisk;
    for (const Files::Path& file : storyFiles()) {
        const std::optional<int> sid = idInName(file);
        if (!sid) {
            Log::warning("check storyindex faild:{0} names no scenario", file.filename().string());
            return false;
        }
        onDisk.push_back(*sid);
    }
    // The order does not matter: files 1, 2 and 10 match an index of 10, 1 and 2. An id that is
    // missing, extra or there twice makes the check fail.
    return std::ranges::is_permutation(onDisk, index->storys.keys());
}

bool storyIndexExists() { return Files::isFile(pathOf(kIndexFile)); }

std::optional<MetaStoryIndex> readStoryIndex() {
    // Assigned only after decoding and parsing have both succeeded, so a failure leaves it empty.
    std::optional<MetaStoryIndex> index;
    // Unlike the other files, the index is told by its message alone: it can only be the one file.
    readOrSetAside(
        pathOf(kIndexFile),
        [&](const std::string& coded) { index = fromJsonText<MetaStoryIndex>(decode(coded)); },
        "load storyindex faild:{1}");
    return index;
}

// Must stay the reverse of `readStoryIndex`, which decodes first and parses then.
void saveStoryIndex(const MetaStoryIndex& index) { writeTextFile(kIndexFile, encode(toJsonText(index))); }

std::shared_ptr<DataStory> getStoryPatch() {
    std::shared_ptr<DataStory> patch;
    readOrSetAside(GetPersistenPath() / kPatchFile,
                   [&](const std::string& coded) { patch = decodeStory(coded); });
    return patch;
}

void storeStoryPatch(std::string_view coded) { writeTextFile(kPatchFile, coded); }

void delStoryPatch() { removeFile(kPatchFile); }

}  // namespace GameDB
