/*
 * Carries a test's World through its life. The constructor wipes the global game state, installs
 * the test rules and heads an empty scenario; start publishes and loads that scenario, and the
 * accessors then look records up in the running game. The description lives in m_story but game()
 * reads curGame, so lookups throw until a game is loaded. As the game sits in globals, two Worlds
 * cannot be used side by side: creating or destroying one resets the other's game.
 */
#include "support/world.h"

#include "base/lists.h"
#include "base/log.h"
#include "base/rewards.h"
#include "base/translate.h"
#include "commands/mysteries.h"
#include "rules/effects/ending.h"
#include "rules/field/opening.h"
#include "rules/formulas/totals.h"
#include "setup/new_game.h"
#include "setup/saves.h"
#include "state/map/facility_marks.h"
#include "state/map/map_data.h"
#include "state/storage/save_files.h"
#include "state/store/library.h"
#include "state/text/word_filter.h"
#include "turn/controls.h"

using namespace Datacenter;

namespace {

// Turns a null lookup into an exception that names the kind and id, so a test fails with a message
// instead of dereferencing null.
template <class T>
T& require(T* record, const char* kind, const auto& id) {
    if (!record) throw std::out_of_range(strFormat("the world has no {0} {1}", kind, id));
    return *record;
}

void forgetLibrary() {
    builtInRules = nullptr;
    fixlegends = nullptr;
    sys_mapinfo = {};
    rawStorys.clear();
    metaStoryIndex = {};
    storyPatch = nullptr;
    // Refilled with nulls rather than cleared, so that each save slot keeps its entry.
    rawSaves.assign(GameDB::saveSlotCount(), nullptr);
    res_pack_list.clear();
    historys.clear();
    customheros = {};
    playerheros.reset();
    m_customgroups.clear();
    datasyssetting = {};
    debugcfg.reset();
    setInvalidWords({});
}

}  // namespace

void resetGameState() {
    tasks::closeAll();
    curGame = nullptr;
    datafix = nullptr;
    curGroup = nullptr;
    isNewGame = isRandomMode = false;
    curSaveId = kNoSaveSlot;
    curSid = 0;
    MapData::grid = {};
    forgetLibrary();

    ports::resetWindowless();
    Rewards::clear();
    TurnLoop::resetControls();
    MysteryManager::initOnce();
    LogicHelper::GameEnd = false;
    Translate::setLanguage(LANG::ZHS);
    Translate::setTable("null");
    Log::setConsoleLevel(Log::Level::Error);  // every start of a game warns of the repairs it tries
}

World::World(int width, int height)
    : m_rules(std::make_shared<DataFix>(testRules())),
      m_story(std::make_shared<DataStory>()),
      m_ground(static_cast<size_t>(width) * height) {
    // Must precede the next line, because the reset sets both rule pointers to null.
    resetGameState();
    builtInRules = datafix = m_rules;

    m_story->sid = kStoryId;
    m_story->info.title = "Small world";
    m_story->info.syear = kStartYear;
    m_story->info.smonth = 1;
    m_story->mapinfo.id = 1;
    m_story->mapinfo.width = width;
    m_story->mapinfo.height = height;
}

World::~World() { resetGameState(); }

void World::start() {
    publish();
    loadStory(m_story->sid, false);

    // The queue has to be filled before openMap, which takes the first force in it as curGroup.
    std::vector<DataGroup*> queue = getGroups();
    sortDescending(queue, &DataGroup::isplayer);
    for (const DataGroup* group : queue) setting().que.push_back(group->id);
    openMap();
}

void World::saveAndReload() {
    constexpr int kSlot = 1;
    run([] { saveAsync(kSlot); });
    loadSave(kSlot);
    openMap();
}

void World::openMap() {
    curGroup = setting().que.empty() ? nullptr : getGroup(setting().que.front());
    MapData::updateAfterStoryLoaded();
    run(LogicHelper::retrieveAll);
    DataHelper::updateMetadata(true);
    // Comes last, so that the transcript a test reads holds nothing from loading or opening the
    // map.
    ports::transcript().clear();
}

DataSave& World::game() const { return require(curGame.get(), "game", "yet"); }
DataGroup& World::force(int id) const { return require(game().groups.find(id), "force", id); }
DataSubGroup& World::legion(int groupid, int id) const {
    return require(force(groupid).getSubGroup(id), "legion", id);
}
DataRelation& World::relation(int a, int b) const {
    return require(getRelationFrom(a, b), "relation of force", a);
}
DataCity& World::city(int id) const { return require(game().citys.find(id), "city", id); }
// Goes through the facility of the same id; a facility whose building pointer is null throws as
// well.
DataBuilding& World::building(int id) const { return require(facility(id).building, "building", id); }
DataSheshi& World::facility(int id) const { return require(game().sheshis.find(id), "facility", id); }
DataSheshi& World::facilityAt(GridXY xy) const { return facility(tile(xy).sheshiid); }
DataHero& World::hero(int id) const { return require(game().heros.find(id), "hero", id); }
DataArmy& World::army(int id) const { return require(game().armys.find(id), "army", id); }
DataItem& World::item(int id) const { return require(game().items.find(id), "item", id); }
TileData& World::tile(GridXY xy) const { return require(MapData::getTile(xy), "tile", xy.ToString()); }

HeroList World::heroes(const std::vector<int>& ids) const {
    HeroList list;
    for (const int id : ids) list.push_back(&hero(id));
    return list;
}
