#include "setup/startup.h"

#include <future>

#include "base/json_fields.h"
#include "base/log.h"
#include "base/preference.h"
#include "ports/caches.h"
#include "setup/saves.h"
#include "setup/stories.h"
#include "state/records/fix.h"
#include "state/records/story.h"
#include "state/storage/data_folder.h"
#include "state/storage/encoding.h"
#include "state/storage/side_files.h"
#include "state/storage/story_files.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"
#include "state/text/word_filter.h"

namespace Datacenter {

namespace {

void keepResPacks(Table<int, std::shared_ptr<DataResPack>> unlisted) {
    clearFaceCache();
    res_pack_list.clear();
    for (const int rid : Preference::ResList()) {
        if (auto pack = unlisted.valueOr(rid)) res_pack_list.push_back(pack);
        unlisted.erase(rid);
    }
    for (const auto& [rid, pack] : unlisted) res_pack_list.push_back(pack);
}

}  // namespace

void initOnce() {
    rawStorys.clear();
    GameDB::initOnce(true);
    // The packs are the largest files: they are read and decoded while the rest is loaded.
    std::future<std::vector<GameDB::ReadResPack>> packs =
        std::async(std::launch::async, GameDB::readExistResPacks);
    loadGlobel();
    loadFixData();
    LoadFixLegends();
    loadStoryPatch();
    loadCustomHeros();
    loadPlayerHeros();
    if (GameDB::isStoryIndexCorrect()) LoadStoryIndex();
    else RebuildStoryIndex();
    loadRawSaves();
    keepResPacks(GameDB::keepExistResPacks(packs.get()));
    LoadHistorys();
    LoadInvalidWord();
    LoadDebugCfg();
}

void loadGlobel() {
    sys_mapinfo = fromJsonText<MapInfo>(GameDB::readBuiltIn("database/map0"));
    datasyssetting = {};
}

void loadFixData() {
    builtInRules = std::make_shared<DataFix>(GameDB::getFix());
    if (!curGame) datafix = std::make_shared<DataFix>(*builtInRules);
}

void LoadFixLegends() {
    fixlegends = std::make_shared<FixLegends>(GameDB::GetFixLegends());
    Log::info("{0}'legends loaded!", fixlegends->legends.size());
}

void loadStoryPatch() {
    storyPatch = GameDB::getStoryPatch();
    if (storyPatch) Log::info("storypatch version:{0}", storyPatch->info.version);
}

void loadCustomHeros() { customheros = GameDB::loadCustomHeros(); }

void loadPlayerHeros() {
    playerheros = GameDB::loadPlayerHeros();
    Log::info("{0} playerheros loaded!", playerheros ? playerheros->heros.size() : 0);
}

void loadResPacks() { keepResPacks(GameDB::getExistResPackList()); }

void LoadHistorys() { historys = GameDB::LoadHistoryRecord(); }

void LoadDebugCfg() {
    try {
        if (const auto json = GameDB::readTextFile("debugcfg.txt"))
            debugcfg = fromJsonText<DataDebugCfg>(*json);
    } catch (const std::exception& error) {
        Log::info("debugcfg.txt is ignored: {0}", error.what());
    }
}

void clearFaceCache() { ports::resourceCache().clear(); }

void OnLowMemoery() { Log::warning("datacenter:on low memory alart"); }

}  // namespace Datacenter
