/*
 * Turns a scenario into the running game. gameFromStory moves the records of a story into a new
 * save and sets the starting date; loadStory adds custom forces if asked, applies the patches,
 * links the result and enters the start in the history.
 */
#include "setup/new_game.h"

#include "base/log.h"
#include "setup/custom_forces.h"
#include "setup/history.h"
#include "setup/linking/link_game.h"
#include "setup/patches.h"
#include "setup/startup.h"
#include "setup/stories.h"
#include "state/records/item.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"

namespace Datacenter {

std::shared_ptr<DataSave> gameFromStory(int sid) {
    auto game = std::make_shared<DataSave>();
    game->story = copyOfStory(sid);
    DataStory& story = *game->story;

    // Only the part that both types share changes hands: the game gets the scenario's records, and
    // the story is left with the new save's.
    std::swap<Realm>(*game, story);
    for (const auto& [id, item] : story.items_custom.entries()) {
        // Tested after the swap, so that custom items are compared with the scenario's own.
        if (game->items.contains(id)) throw std::runtime_error(strFormat("item {0} is there twice", id));
        game->items.add(id, *item);
    }
    game->storyid = story.sid;
    if (story.info.custory) game->storymd5 = story.md5;
    game->setting.year = story.info.syear;
    game->setting.month = story.info.smonth;
    game->setting.xun = story.info.sxun;
    return game;
}

void loadStory(int id, bool withCustomGroup) {
    const std::shared_ptr<DataSave> game = gameFromStory(id);
    if (withCustomGroup && !m_customgroups.empty()) {
        Log::info("append custom groups to current game");
        AppendCustomGroup(*game);
        ApplySavePatch(*game);
    }
    ApplyStoryPatch(*game);
    // Linking follows every addition and patch, because it builds references from the ids as they
    // then stand.
    linkGame(game, true);

    curSaveId = kNoSaveSlot;
    clearFaceCache();
    AddHistoryRecord(HistoryRecordType::GAME_START);
}

}  // namespace Datacenter
