/*
 * Makes a saved or new game the running one. The game first gets a patched copy of the rules, then
 * trades places with the running game, and is given its map, validated, repaired and linked while
 * it is already `curGame`. If that throws, the trade is undone; if it succeeds, the former game is
 * kept in `replacedGame`.
 */
#include "setup/linking/link_game.h"

#include "ai/decisions/appointments.h"
#include "base/log.h"
#include "base/scoped.h"
#include "base/tasks.h"
#include "ports/plug.h"
#include "ports/script.h"
#include "setup/linking/link_records.h"
#include "setup/linking/repairs.h"
#include "setup/linking/validation.h"
#include "setup/name_pool.h"
#include "state/map/map_data.h"
#include "state/records/building.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"
#include "state/store/lookups.h"

namespace Datacenter {
namespace {

// Everything that makes a game the running one.
struct Stage {
    std::shared_ptr<DataSave> game;
    std::shared_ptr<DataFix> rules;
    MapGrid grid{};
    DataGroup* actingGroup = nullptr;
    bool isNew = false;

    // Swapping twice restores the first state, which is how a failed link is undone.
    void swapWithRunning() {
        std::swap(game, curGame);
        std::swap(rules, datafix);
        std::swap(grid, MapData::grid);
        std::swap(actingGroup, curGroup);
        std::swap(isNew, isNewGame);
    }
};

// A game is loaded from within the scene of the one before it, whose tasks have yet to unwind.
Stage replacedGame;

template <class Key, class Info>
void renameFrom(const Table<Key, Info>& patch, Table<Key, Info>& rules) {
    for (const auto& [id, patched] : patch) {
        // A patch entry for an id that the rules lack is ignored: it can rename but not add.
        Info* info = rules.find(id);
        if (!info) continue;
        info->name = patched.name;
        if constexpr (requires { info->detail; }) info->detail = patched.detail;
    }
}

// The built-in rules with the scenario's names and facilities.
std::shared_ptr<DataFix> patchGame(const DataSave& game) {
    // A fresh copy, so one scenario's names do not leak into the next game's rules.
    auto rules = std::make_shared<DataFix>(*builtInRules);
    const DataFix& patch = game.story->patch;
    renameFrom(patch.juewei, rules->juewei);
    renameFrom(patch.bingqi, rules->bingqi);
    renameFrom(patch.skill, rules->skill);
    for (const auto& [type, info] : patch.sheshi) {
        Log::warning("patch sheshiinfo:{0}", info.ToString());
        rules->sheshi.set(type, info);
    }
    return rules;
}

void loadMapData(DataSave& game) {
    const MapInfo& own = game.story->mapinfo;
    MapData::initWithArray(own.id == 0 ? sys_mapinfo : own);
    // Needs the grid just loaded, as there is one status per tile; a status that came with the
    // save is kept.
    if (game.map.status.empty()) game.map.status.resize(MapData::grid.tiles.size());
}

void forgetVanishedForces(DataSave& game) {
    std::erase_if(game.setting.que, [](int id) { return !getGroup(id); });
    // With these gone, `linkRelation` finds a force on both sides of each relation.
    for (const RelationKey key : game.relations.entries().keys()) {
        const auto [higher, lower] = DataRelation::DecodeGroupFromIdx(key);
        if (!getGroup(higher) || !getGroup(lower)) game.relations.remove(key);
    }
}

// The order matters: facilities give buildings their `sheshi`, which gates read; forces open the
// office slots that heroes take; heroes have settled into a state before they are enrolled at
// home; and armies need linked officers with their items.
void linkRecords(DataSave& game) {
    forgetVanishedForces(game);
    game.setting.King = getHero(game.setting.king);
    for (DataSheshi* sheshi : game.sheshis) linkSheshi(*sheshi);
    for (DataBuilding* building : getBuildings()) linkBuilding(*building);
    for (DataGroup* group : game.groups) linkGroup(*group);
    for (DataHero* hero : game.heros) linkHero(*hero);
    for (DataHero* hero : game.heros) enrolAtHome(*hero);
    for (DataItem* item : game.items) linkItem(*item);  // before the armies, whose strength they raise
    for (DataArmy* army : game.armys) linkArmy(*army);
    for (DataTask* task : getTasks()) linkTask(*task);
    for (const auto& [key, relation] : game.relations.entries()) linkRelation(key, *relation);
    for (DataAllyGroup* coalition : game.allygroups) linkAllyGroup(*coalition);

    for (EventInfo* event : getEventInfos()) {
        getEventData(*event).info = event;
        event->updateInfo();
    }
    for (DataSheshi* sheshi : game.sheshis) sheshi->setHp(sheshi->hp);
}

void prepareRunningGame() {
    DataSave& game = *curGame;
    game.start_time = tasks::now();
    game.SelfLink();
    loadMapData(game);
    validateGame(game);

    repairBeforeLinking();
    linkRecords(game);
    repairAfterLinking();

    // A loaded game keeps the governors it was saved with; a new one has them chosen now that its
    // heroes are linked.
    if (isNewGame) {
        for (DataBuilding* building : getBuildings())
            building->setTaishou(AIHelper::selectTaishou(*building));
    }
    CollectLastNames();
}

}  // namespace

void linkGame(const std::shared_ptr<DataSave>& game, bool isNew) {
    ports::ScriptPort noScript;  // the script of the game before must not hear of this one
    const ports::Plug<ports::ScriptPort> silence(noScript);

    game->rules = patchGame(*game);
    Stage other{.game = game, .rules = game->rules, .isNew = isNew};
    other.swapWithRunning();

    bool linked = false;
    // Runs on leaving the function, by return or by exception. `other` holds the former game by
    // then, and moving it into `replacedGame` drops the hold on the one before it.
    const Finally settle([&] {
        if (linked) replacedGame = std::move(other);
        else other.swapWithRunning();
    });
    prepareRunningGame();
    linked = true;
}

}  // namespace Datacenter
