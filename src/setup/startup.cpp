#include "setup/startup.h"

#include <future>
#include <optional>

#include "base/json_fields.h"
#include "base/log.h"
#include "base/memory.h"
#include "base/preference.h"
#include "base/tasks.h"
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

struct StartUpReads {
    std::future<MapInfo> map;
    std::future<DataFix> rules;
    std::future<FixLegends> legends;
    std::future<std::vector<GameDB::ReadResPack>> packs;
    // Only when there is no index, which is then built from every scenario: at the first start, and after a
    // built-in scenario has changed.
    std::optional<std::future<std::vector<GameDB::ReadStoryEntry>>> stories;

    void wait() const {
        map.wait();
        rules.wait();
        legends.wait();
        packs.wait();
        if (stories) stories->wait();
    }
};

namespace {

MapInfo readBuiltInMap() { return fromJsonText<MapInfo>(GameDB::readBuiltIn("database/map0")); }

void keepBuiltInMap(MapInfo map) {
    sys_mapinfo = std::move(map);
    datasyssetting = {};
}

void keepRules(DataFix rules) {
    builtInRules = std::make_shared<DataFix>(std::move(rules));
    if (!curGame) datafix = std::make_shared<DataFix>(*builtInRules);
}

void keepLegends(FixLegends legends) {
    fixlegends = std::make_shared<FixLegends>(std::move(legends));
    Log::info("{0}'legends loaded!", fixlegends->legends.size());
}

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

std::shared_ptr<StartUpReads> beginInitOnce() {
    GameDB::initOnce(true);
    // Each is a pure read of files that nothing writes until they are kept, and decoding the packs takes
    // longest.
    constexpr auto kAside = std::launch::async;
    return std::make_shared<StartUpReads>(StartUpReads{
        .map = std::async(kAside, readBuiltInMap),
        .rules = std::async(kAside, GameDB::getFix),
        .legends = std::async(kAside, GameDB::GetFixLegends),
        .packs = std::async(kAside, GameDB::readExistResPacks),
        .stories = GameDB::storyIndexExists() ? std::nullopt
                                              : std::optional(std::async(kAside, GameDB::readStoryEntries)),
    });
}

void initOnce(std::shared_ptr<StartUpReads> begun) {
    if (!begun) begun = beginInitOnce();
    tasks::inBackground([&begun] { begun->wait(); });
    // What was read is kept in the order of loading one thing after the other; a read that failed throws
    // here.
    rawStorys.clear();
    keepBuiltInMap(begun->map.get());
    keepRules(begun->rules.get());
    keepLegends(begun->legends.get());
    loadStoryPatch();
    loadCustomHeros();
    loadPlayerHeros();
    if (GameDB::isStoryIndexCorrect()) LoadStoryIndex();
    else if (begun->stories) RebuildStoryIndex(GameDB::keepStoryEntries(begun->stories->get()));
    else RebuildStoryIndex();
    // The trees of values that the other threads read their files into are freed by now, in pools that this
    // thread may not draw on: their pages go back before the saves and their scenarios are read here, so that
    // the two are not held at once.
    Memory::giveBackFree();
    loadRawSaves();
    keepResPacks(GameDB::keepExistResPacks(begun->packs.get()));
    LoadHistorys();
    LoadInvalidWord();
    LoadDebugCfg();
}

void loadGlobel() { keepBuiltInMap(readBuiltInMap()); }

void loadFixData() { keepRules(GameDB::getFix()); }

void LoadFixLegends() { keepLegends(GameDB::GetFixLegends()); }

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
