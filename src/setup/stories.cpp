/*
 * Keeps the scenarios in two forms: metaStoryIndex has a small entry for each, and rawStorys
 * caches whole scenarios, mostly as they are asked for. Storing and removing change the scenario's
 * file first, then the two tables, and write the index last. Games get copies, because the cached
 * scenarios are shared.
 */
#include "setup/stories.h"

#include "base/files.h"
#include "base/log.h"
#include "base/translate.h"
#include "ports/caches.h"
#include "state/records/story.h"
#include "state/storage/encoding.h"
#include "state/storage/story_files.h"
#include "state/store/library.h"

namespace Datacenter {
namespace {

// An index that could not be written is found out, and rebuilt, at the next start.
void writeIndex() {
    // A failed write is only logged, since the index in memory still serves for this run.
    try {
        GameDB::saveStoryIndex(metaStoryIndex);
    } catch (const FileError& error) {
        Log::warning("cannot write the scenario index: {0}", error.what());
    }
}

}  // namespace

std::shared_ptr<DataStory> getRawStory(int sid) {
    if (auto known = rawStorys.valueOr(sid)) return known;
    auto story = GameDB::readStoryFromFile(sid);
    // A missing scenario is not remembered, so the next call looks for its file again.
    if (story) rawStorys.set(sid, story);
    return story;
}

std::shared_ptr<DataStory> copyOfStory(int sid) {
    const auto stored = getRawStory(sid);
    if (!stored) throw std::runtime_error(Translate::StrFormat("SAVE.STORY_MISSING", sid));
    auto copy = GameDB::cloneStory(*stored);
    // Set explicitly, so that the copy has the stored md5 whatever cloneStory carries over.
    copy->md5 = stored->md5;
    return copy;
}

// The pointer leads into metaStoryIndex, so do not keep it across a store, a removal or a rebuild.
const MetaDataStory* getMetaStory(int sid) { return metaStoryIndex.storys.find(sid); }

void storeCustory(int storyid, std::string_view coded) {
    const auto story = GameDB::decodeStory(coded);
    if (story->sid != storyid)
        throw NotAskedForError(strFormat("scenario {0} calls itself {1}", storyid, story->sid));
    // Both tables are asked, since a scenario can be indexed without having been read yet.
    if (getMetaStory(storyid) || rawStorys.contains(storyid)) {
        throw std::runtime_error(strFormat("scenario {0} is there already", storyid));
    }

    // Written before the tables change, so that a failure here leaves them without the new
    // scenario.
    GameDB::storeCustory(storyid, coded);
    rawStorys.set(storyid, story);
    metaStoryIndex.storys.set(storyid, MetaDataStory(*story));
    Log::info("add story {0} to the index", storyid);
    writeIndex();
}

void removeStory(int storyid) {
    GameDB::removeStory(storyid);
    rawStorys.erase(storyid);
    ports::diskCache().remove(storyid);
    // With no entry to erase, the index file needs no rewriting.
    if (!metaStoryIndex.storys.erase(storyid)) return;
    Log::info("remove story {0} from the index", storyid);
    writeIndex();
}

void loadRawStorys() {
    rawStorys = GameDB::getStorys();
    for (const auto& [sid, story] : rawStorys) story->SelfLink();
}

void RebuildStoryIndex() { RebuildStoryIndex(GameDB::getStorys()); }

// Only the index is kept, as at any later start, where a scenario is read when it is first wanted: every
// scenario whole would hold some megabytes each from the first start on.
void RebuildStoryIndex(Table<int, std::shared_ptr<DataStory>> stories) {
    Table<int, std::shared_ptr<MetaDataStory>> entries;
    for (const auto& [sid, story] : stories) {
        story->SelfLink();
        entries.set(sid, std::make_shared<MetaDataStory>(*story));
    }
    // Lets go of the whole scenarios before the index is written.
    stories = {};
    RebuildStoryIndex(std::move(entries));
}

void RebuildStoryIndex(Table<int, std::shared_ptr<MetaDataStory>> entries) {
    rawStorys.clear();
    metaStoryIndex = {};
    // This moves out of the shared entry objects, so they are hollow afterwards for anyone else
    // who holds them.
    for (const auto& [sid, entry] : entries) metaStoryIndex.storys.set(sid, std::move(*entry));
    writeIndex();
}

// When no index can be had, the one in memory becomes empty instead of keeping its former entries.
void LoadStoryIndex() { metaStoryIndex = GameDB::readStoryIndex().value_or(MetaStoryIndex{}); }

}  // namespace Datacenter
