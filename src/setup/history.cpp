/*
 * Appends dated events to the running game's statistics and, when the game is completed, fills in
 * the rest of them from the scenario, the calendar and the clocks before handing them to `GameDB`.
 * Both functions write to `curGame->statics`, so the events noted earlier go out with the final
 * record.
 */
#include "setup/history.h"

#include <ctime>

#include "base/log.h"
#include "state/records/group.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/storage/side_files.h"
#include "state/store/datacenter.h"

namespace Datacenter {
namespace {

// The acting force comes first if a player runs it, then the first player force in table order;
// with neither, the name is empty.
std::string playersForceName() {
    if (curGroup && curGroup->isplayer) return curGroup->groupName;
    for (const DataGroup* group : curGame->groups) {
        if (group->isplayer) return group->groupName;
    }
    return "";
}

}  // namespace

void AddHistoryRecord(HistoryRecordType type, std::vector<LooseValue> param) {
    // An event outside a game is dropped with a warning.
    if (!curGame) return Log::warning("game not started.");
    const DataStorySetting& today = curGame->setting;
    curGame->statics.history.push_back({today.year, today.month, today.xun, type, std::move(param)});
}

void SaveHistoryRecord() {
    DataStatics& statics = curGame->statics;
    const DataStoryInfo& story = curGame->story->info;
    statics.storyid = curGame->storyid;
    statics.storyver = story.version;
    statics.storyname = story.title;
    statics.author = story.author;
    statics.syear = story.syear;
    statics.smonth = story.smonth;
    statics.sxun = story.sxun;

    const DataStorySetting& today = curGame->setting;
    statics.year = today.year;
    statics.month = today.month;
    statics.xun = today.xun;
    statics.diff = today.diff;
    statics.playtime = curGame->totaltime;
    statics.completetime = std::time(nullptr);
    if (statics.groupname.empty()) statics.groupname = playersForceName();

    GameDB::SaveHistoryRecord(statics);
}

}  // namespace Datacenter
