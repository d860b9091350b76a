/*
 * Finds the records of the running game by id, by filter or by visiting them in turn. The lookups
 * use `curGame` without testing it, so a game must be there first. `collect` gathers records and
 * `walk` visits them, and both can apply a standing condition, such as `inPlay` or `running`,
 * before the caller's own filter. Lookups by id apply none. Results point to the game's own
 * records, so a change through them changes the game.
 */
#include "state/store/lookups.h"

#include <charconv>
#include <stdexcept>

#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"

namespace Datacenter {
namespace {

// Has no captures, so its type can be default-constructed, which `listed = {}` relies on.
constexpr auto always = [](const auto&) { return true; };

// A hero without a force counts as in play; only an inactive force hides its heroes.
bool inPlay(const DataHero& hero) { return !hero.group || hero.group->active; }

bool running(const DataTask& task) { return !task.isDeleting; }

// False when `visit` has ended the walk.
template <class Visit, class Listed = decltype(always)>
bool walk(const auto& table, const Visit& visit, Listed listed = {}) {
    for (auto* record : table) {
        // A record that is not listed is passed over and does not end the walk.
        if (listed(*record) && !visit(*record)) return false;
    }
    return true;
}

template <class T, class Listed = decltype(always)>
std::vector<T*> collect(const auto& table, const Filter<T>& filter, Listed listed = {}) {
    std::vector<T*> found;
    if (!filter) found.reserve(table.size());
    for (T* record : table) {
        // An empty filter lets everything through, so it is tested before it is called.
        if (listed(*record) && (!filter || filter(*record))) found.push_back(record);
    }
    return found;
}

}  // namespace

DataGroup* getGroup(int id) { return curGame->groups.find(id); }
DataHero* getHero(int id) { return curGame->heros.find(id); }
DataSheshi* getSheshi(int id) { return curGame->sheshis.find(id); }
DataCity* getCity(int id) { return curGame->citys.find(id); }
DataStation* getStation(int id) { return curGame->stations.find(id); }
DataHarbour* getHarbour(int id) { return curGame->harbors.find(id); }
DataArmy* getArmy(int id) { return curGame->armys.find(id); }
// Also finds a task that is being deleted, which `getTasks` and `eachTasks` pass over.
DataTask* getTask(int id) { return curGame->tasks.find(id); }
DataItem* getItem(int id) { return curGame->items.find(id); }
DataAllyGroup* GetAllyGroup(int id) { return curGame->allygroups.find(id); }
DataEvent* getEventData(int id) { return curGame->events.find(id); }

DataRelation* getRelationFrom(int groupida, int groupidb) {
    return curGame->relations.find(DataRelation::RelationIdx(groupida, groupidb));
}

DataBuilding* getSheshiBuilding(int sheshiid) {
    const DataSheshi* sheshi = sheshiid == CONST::SHESHI::ID_INVALID ? nullptr : getSheshi(sheshiid);
    if (!sheshi) return nullptr;
    // The type says in which table `buildingid` is to be looked up; the id alone does not tell.
    switch (sheshi->type) {
        case CONST::SHESHITYPE::CITY: return getCity(sheshi->buildingid);
        case CONST::SHESHITYPE::STATION: return getStation(sheshi->buildingid);
        case CONST::SHESHITYPE::HARBOR: return getHarbour(sheshi->buildingid);
        default: return nullptr;
    }
}

// Unlike the lookup by id, this adds a record to the game when there is none, so merely asking for
// an event can change the game.
DataEvent& getEventData(const EventInfo& info) {
    if (DataEvent* known = getEventData(info.id)) return *known;
    DataEvent& created = curGame->events.add(info.id);
    created.id = info.id;
    return created;
}

DataStory& PrepareStoryPatch(DataSave& save) {
    // Made on the first call; later ones return the same patch, with what was added to it.
    if (!save.storypacth) save.storypacth = std::make_shared<DataStory>();
    return *save.storypacth;
}

std::vector<DataGroup*> getGroups(const Filter<DataGroup>& filter, bool containDeactiveGroup) {
    return collect(curGame->groups, filter,
                   [=](const DataGroup& group) { return containDeactiveGroup || group.active; });
}

HeroList getHeros(const Filter<DataHero>& filter) { return collect(curGame->heros, filter, inPlay); }
// Includes the heroes of inactive forces, whom `getHeros` leaves out.
HeroList getHerosEx(const Filter<DataHero>& filter) { return collect(curGame->heros, filter); }
std::vector<DataSheshi*> getSheshis(const Filter<DataSheshi>& filter) {
    return collect(curGame->sheshis, filter);
}
std::vector<DataCity*> getCitys(const Filter<DataCity>& filter) { return collect(curGame->citys, filter); }
std::vector<DataStation*> getStations(const Filter<DataStation>& filter) {
    return collect(curGame->stations, filter);
}
std::vector<DataHarbour*> getHarbours(const Filter<DataHarbour>& filter) {
    return collect(curGame->harbors, filter);
}
std::vector<DataArmy*> getArmys(const Filter<DataArmy>& filter) { return collect(curGame->armys, filter); }
std::vector<DataTask*> getTasks(const Filter<DataTask>& filter) {
    return collect(curGame->tasks, filter, running);
}
std::vector<DataItem*> getItems(const Filter<DataItem>& filter) { return collect(curGame->items, filter); }
std::vector<DataRelation*> getRelations(const Filter<DataRelation>& filter) {
    return collect(curGame->relations, filter);
}
std::vector<DataAllyGroup*> getAllyGroups(const Filter<DataAllyGroup>& filter) {
    return collect(curGame->allygroups, filter);
}

std::vector<DataBuilding*> getBuildings(const Filter<DataBuilding>& filter) {
    std::vector<DataBuilding*> found;
    eachBuildings([&](DataBuilding& building) {
        if (!filter || filter(building)) found.push_back(&building);
        // Returning the filter's answer instead would end the walk at the first building that does
        // not match.
        return true;
    });
    return found;
}

std::vector<EventInfo*> getEventInfos(const Filter<EventInfo>& filter) {
    std::vector<EventInfo*> found;
    // These are the events as the scenario defines them; the game's records of them are in
    // `curGame->events`.
    for (auto& [id, event] : curGame->story->events) {
        if (!filter || filter(event)) found.push_back(&event);
    }
    return found;
}

// Visits inactive forces too, which `getGroups` returns only on request.
void eachGroups(const Filter<DataGroup>& visit) { walk(curGame->groups, visit); }
void eachHeros(const Filter<DataHero>& visit) { walk(curGame->heros, visit, inPlay); }
void eachSheshis(const Filter<DataSheshi>& visit) { walk(curGame->sheshis, visit); }
void eachCitys(const Filter<DataCity>& visit) { walk(curGame->citys, visit); }
void eachStations(const Filter<DataStation>& visit) { walk(curGame->stations, visit); }
void eachHarbours(const Filter<DataHarbour>& visit) { walk(curGame->harbors, visit); }
void eachArmys(const Filter<DataArmy>& visit) { walk(curGame->armys, visit); }
void eachTasks(const Filter<DataTask>& visit) { walk(curGame->tasks, visit, running); }
void eachItems(const Filter<DataItem>& visit) { walk(curGame->items, visit); }

void eachBuildings(const Filter<DataBuilding>& visit) {
    // A false from `visit` ends the whole walk and not just the table at hand, so the later tables
    // are then skipped.
    if (walk(curGame->citys, visit) && walk(curGame->harbors, visit)) walk(curGame->stations, visit);
}

bool hasTask(const Filter<DataTask>& filter) {
    // The filter is inverted, so the first match returns false and ends the walk, and a walk cut
    // short means that a match exists. With no running task the walk reaches its end, and the
    // answer is false.
    return !walk(curGame->tasks, std::not_fn(std::cref(filter)), running);
}

// Reads the number between the first colon and the second, or the end of the text: both `hero:12`
// and `hero:12:x` give 12.
int getXXXId(std::string_view reference) {
    const size_t colon = reference.find(':');
    std::string_view field = colon == std::string_view::npos ? "" : reference.substr(colon + 1);
    field = field.substr(0, field.find(':'));

    int id = 0;
    const auto [end, error] = std::from_chars(field.begin(), field.end(), id);
    // The whole field must be a number that fits an int. `hero:12b` stops before the end, and
    // `hero:` or a text without a colon leaves nothing to read, so all of them throw.
    if (error != std::errc{} || end != field.end()) {
        throw std::invalid_argument("no number in the reference \"" + std::string(reference) + "\"");
    }
    return id;
}

}  // namespace Datacenter
