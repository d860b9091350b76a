/*
 * Moves games between the slot files, the list rawSaves and the running game. Each filled slot in
 * the list has the shared stored scenario attached, or an error text. Loading clones the slot's
 * game and gives it a scenario copy of its own, so that play does not alter the slot. Saving turns
 * the running game into text, and both the file and the new entry in the list come from that text.
 */
#include "setup/saves.h"

#include "base/build_info.h"
#include "base/json_fields.h"
#include "base/lists.h"
#include "base/local_time.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/scoped.h"
#include "base/tasks.h"
#include "base/translate.h"
#include "ports/map.h"
#include "ports/script.h"
#include "setup/linking/link_game.h"
#include "setup/patches.h"
#include "setup/startup.h"
#include "setup/stories.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/storage/encoding.h"
#include "state/storage/save_files.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"

namespace Datacenter {
namespace {

// Returns the slot itself, so that a caller can replace what it holds. An empty slot is a null
// pointer, which the caller has to check for.
std::shared_ptr<DataSave>& slotAt(int slot) {
    if (slot < 0 || slot >= countOf(rawSaves))
        throw std::runtime_error(strFormat("there is no save slot {0}", slot));
    return rawSaves[slot];
}

// Lets the list of saves show the game's scenario, or why it cannot be loaded.
void attachStory(DataSave& stored, int slot) {
    // One bad save must not end the loop in loadRawSaves, so the exception becomes a text on that
    // save.
    try {
        stored.story = getRawStory(stored.storyid);
        if (stored.story) stored.SelfLink();
        else stored.error = Translate::StrFormat("SAVE.STORY_MISSING", stored.storyid);
    } catch (const std::exception& error) {
        stored.error = Translate::Str("SAVE.DAMAGED");
        Log::warning("save {0} damaged.sid={1}", slot, stored.storyid);
        if (Platform::inEditor()) Log::warning(error.what());
    }
}

// Forces or heroes that the game has added to its scenario.
bool hasOwnPatch(const DataSave& game) {
    return game.storypacth && (!game.storypacth->groupfix.empty() || !game.storypacth->herofix.empty());
}

}  // namespace

void stamp(DataSave& game, std::string_view logLine) {
    const auto played = static_cast<std::int64_t>(tasks::now() - game.start_time);
    game.totaltime += played;
    // The start moves up to now, so that the next save adds just the time since this one: 600 and
    // then 60 on top of 3000 give 3600 and then 3660.
    game.start_time = tasks::now();
    Log::info(logLine, played, game.totaltime);

    game.lasttime = LocalTime::now().ticks;
    game.cam_xy = ports::map().cameraTile();
    game.appver = BuildInfo::version().ToStringShort();
    game.exver = std::to_string(BuildInfo::kExVersionCode);
}

void loadRawSaves() {
    rawSaves = GameDB::getSaves();
    for (int slot = 0; slot < countOf(rawSaves); ++slot) {
        if (rawSaves[slot]) attachStory(*rawSaves[slot], slot);
    }
}

void loadSave(int id) {
    const std::shared_ptr<DataSave> stored = slotAt(id);
    if (!stored) throw std::runtime_error(strFormat("save slot {0} is empty", id));
    Log::info("load save:{0},exver:{1},sid={2}", id, stored->exver, stored->storyid);

    const std::shared_ptr<DataSave> game = GameDB::cloneSave(*stored);
    game->story = copyOfStory(game->storyid);
    if (hasOwnPatch(*game))
        Log::warning("clone story,old={0},new={1}", getRawStory(game->storyid)->uid, game->story->uid);
    // Assigning through the base reference empties the Realm part of the scenario copy and leaves
    // its other fields as they are.
    static_cast<Realm&>(*game->story) = {};
    ApplySavePatch(*game);
    ApplyStoryPatch(*game);
    linkGame(game, false);

    // Set after linkGame, so that a game that fails to link does not change the current slot
    // number.
    curSaveId = id;
    clearFaceCache();
}

void saveAsync(int idx) {
    // Called for its range check: a wrong slot number throws before the game is stamped or a
    // script runs.
    slotAt(idx);
    const std::shared_ptr<DataSave> game = curGame;
    stamp(*game, "saving...cur:{0},total:{1}");
    ++game->statics.save_count;
    ports::script().Handle_OnStorySave();
    ports::script().SaveData();

    // The slot list follows the file, also when the task is cancelled while the file is being written.
    std::shared_ptr<DataSave> written;
    const Finally publish([&] {
        if (!written) return;
        attachStory(*written, idx);
        rawSaves[idx] = written;
    });
    // The text is complete before the background work begins, so frames that run meanwhile cannot
    // change what is saved.
    const std::string json = toJsonText(*game);
    tasks::inBackground([&] {
        GameDB::save(idx, json);  // first, since it refuses a game too large to be read back
        // Decoding the text again gives the slot a game that shares no objects with the running
        // one.
        written = std::make_shared<DataSave>(fromJsonText<DataSave>(json));
    });
}

void saveAsyncDev() {
    stamp(*curGame, "dev saving...cur:{0},total:{1}");
    GameDB::saveDev(*curGame);
}

void removeSave(int saveId) {
    std::shared_ptr<DataSave>& slot = slotAt(saveId);
    // The file goes first: if that throws, the slot still shows its game.
    GameDB::removeSave(saveId);
    slot = nullptr;
}

std::vector<int> getSaveIdListByStoryId(int storyId) {
    std::vector<int> slots;
    for (int slot = 0; slot < countOf(rawSaves); ++slot) {
        if (rawSaves[slot] && rawSaves[slot]->storyid == storyId) slots.push_back(slot);
    }
    return slots;
}

}  // namespace Datacenter
