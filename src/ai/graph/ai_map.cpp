/*
 * Holds one graph of buildings for the running game and answers questions about it. init creates a
 * record for each building and has the survey link them. Lookups go through getAIBuilding or
 * getAIBuildings, which first check that the game is still the one the graph was made for, so
 * after a change of game they find nothing until init runs again. An observer strikes removed
 * armies from the records in the meantime.
 */
#include "ai/graph/ai_map.h"

#include <functional>
#include <optional>

#include "ai/graph/ai_building.h"
#include "ai/graph/survey.h"
#include "base/dbg.h"
#include "base/log.h"
#include "setup/lifecycle/armies.h"
#include "state/map/paths.h"
#include "state/map/session.h"
#include "state/records/building.h"
#include "state/records/place_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"

namespace AIMap {
namespace {

// Keeps the armies that the records saw at their last analysis from outliving their removal.
struct ArmyDeletions final : Datacenter::ArmyObserver {
    void OnAddArmy(DataArmy&) override {}
    void OnDelArmy(DataArmy& army) override;
};

struct Graph {
    // A weak pointer, so that the graph does not keep a finished game alive.
    std::weak_ptr<const DataSave> game;
    // The records sit behind unique_ptr so that their addresses stay fixed while the table grows;
    // links and lists hold plain pointers to them.
    Table<int, std::unique_ptr<AIBuilding>> buildings;
    std::unique_ptr<ArmyDeletions> deletions;
};

Graph graph;

void ArmyDeletions::OnDelArmy(DataArmy& army) {
    for (const auto& [id, ab] : graph.buildings) {
        std::erase(ab->enemy_attack_armylist, &army);
        std::erase(ab->my_defend_armylist, &army);
        std::erase(ab->my_attack_armylist, &army);
    }
}

// The test for a running game comes first because an expired weak pointer would otherwise equal a
// null curGame and count as current.
bool isCurrent() { return Datacenter::curGame && graph.game.lock() == Datacenter::curGame; }

std::vector<int> nextStops(int sheshiid, const DataGroup* group) {
    std::vector<int> stops;
    for (const ABLink& link : getAIBuilding(sheshiid)->nbalink) {
        if (link.CanPass(group)) stops.push_back(link.destAb->sheshi().id);
    }
    return stops;
}

}  // namespace

void init() {
    // The game is set before the survey runs, since the survey uses getAIBuilding, which gives
    // null for a graph that is not current. The assignment also drops the old records and the old
    // observer.
    graph = {.game = Datacenter::curGame, .buildings = {}};
    for (DataBuilding* building : Datacenter::getBuildings())
        graph.buildings.set(building->sheshi->id, std::make_unique<AIBuilding>(*building));
    // Needs the complete table: a link can only be made between records that already exist.
    initNBABMapAsync();
    graph.deletions = std::make_unique<ArmyDeletions>();
}

// Pointers to records and links obtained earlier dangle after this, as they do after another init.
void deInit() { graph = {}; }

AIBuilding* getAIBuilding(int sheshiid) {
    const auto* found = isCurrent() ? graph.buildings.find(sheshiid) : nullptr;
    return found ? found->get() : nullptr;
}

AIBuildingList getAIBuildings(const std::function<bool(const AIBuilding&)>& filter) {
    AIBuildingList list;
    if (!isCurrent()) return list;
    for (const auto& [id, ab] : graph.buildings) {
        if (!filter || filter(*ab)) list.push_back(ab.get());
    }
    return list;
}

AIBuildingList getAbListFromDifang(int difangid) {
    return getAIBuildings([=](const AIBuilding& ab) {
        const DataCity* area = ab.sheshi().area;
        // A building whose region cannot be told is logged and left out.
        if (area && area->zhouInfo) return area->zhouInfo->difangId == difangid;
        Log::warning("something wrong");
        return false;
    });
}

AIBuildingList getAbListFromZhou(int zhouid) {
    return getAIBuildings([=](const AIBuilding& ab) {
        const DataCity* area = ab.sheshi().area;
        return area && area->cityinfo->zhouid == zhouid;
    });
}

AIBuildingList getAbListFromGroup(int groupid) {
    return getAIBuildings([=](const AIBuilding& ab) { return ab.building->groupid == groupid; });
}

AIBuildingList getAbListFromSb(const DataSubGroup& legion) {
    return getAIBuildings([&](const AIBuilding& ab) { return ab.building->inSb(legion); });
}

// Each direction has a link of its own, so the order of the ids matters. An id that is not in the
// graph also gives null.
const ABLink* getABLink(int sheshiidA, int sheshiidB) {
    const AIBuilding* a = getAIBuilding(sheshiidA);
    const AIBuilding* b = getAIBuilding(sheshiidB);
    return a && b ? a->getLink(*b) : nullptr;
}

bool isNeighbour(int sheshiidA, int sheshiidB) { return getABLink(sheshiidA, sheshiidB) != nullptr; }

std::optional<std::vector<GridXY>> calcABPath(const DataSheshi& source, const DataSheshi& dest,
                                              const DataGroup* group) {
    // nextStops uses the record of its stop unchecked, so an unknown source has to be turned away
    // before the search.
    if (!getAIBuilding(source.id)) return std::nullopt;
    const auto isOpen = [=](int stop) {
        // Buildings without an owner are open to every force, and without a force all buildings
        // are open.
        const DataGroup* owner = getAIBuilding(stop)->building->group;
        return !group || !owner || owner == group;
    };
    const MapData::SessionLease session = MapData::takeCalcSession();
    const auto route =
        MapData::calcPathCommon(*session, {.source = source.id,
                                           .dest = dest.id,
                                           .fun_getneigb = [=](int stop) { return nextStops(stop, group); },
                                           .fun_canpass = isOpen});
    if (!route) return std::nullopt;

    std::vector<GridXY> tiles;
    int previous = source.id;
    // The route must begin with the first stop after the source: a building has no link to itself,
    // and the link is used unchecked.
    for (const int stop : *route) {
        const ABLink* link = getABLink(previous, stop);
        if (link->hasAttr(ABLINKATTR::REVERSE)) link = getABLink(stop, previous);
        tiles.insert(tiles.end(), link->normal_path.begin(), link->normal_path.end());
        previous = stop;
    }
    return tiles;
}

void PrintAIBuildingInfo(const DataBuilding& building) {
    const AIBuilding* ab = getAIBuilding(building.sheshi->id);
    // The text is put together only when the log is on, as ToString walks several lists.
    if (ab && Dbg::AICommonLog.on()) Dbg::AICommonLog(ab->ToString());
}

}  // namespace AIMap
