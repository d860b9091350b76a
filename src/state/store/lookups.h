// Finding the records of the running game: by id, as a filtered list, or by walking a table.
//
// Everything comes in table order; buildings as cities, then harbours, then gates. A list is a snapshot,
// so records may be added and removed while it is gone through. During a walk they may not.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "state/records/fwd.h"

namespace Datacenter {

/// A list keeps what its filter accepts, and everything without one. A walk goes on while it says true.
template <class T>
using Filter = std::function<bool(T&)>;

// Null when there is no such record.
DataGroup* getGroup(int id);
DataHero* getHero(int id);
DataSheshi* getSheshi(int id);
DataCity* getCity(int id);
DataStation* getStation(int id);
DataHarbour* getHarbour(int id);
DataArmy* getArmy(int id);
DataTask* getTask(int id);
DataItem* getItem(int id);
DataAllyGroup* GetAllyGroup(int id);
DataRelation* getRelationFrom(int groupida, int groupidb);
DataEvent* getEventData(int id);
/// The city, gate or harbour that a facility stands for.
DataBuilding* getSheshiBuilding(int sheshiid);

/// The run state of an event, which is created when the event has none yet.
DataEvent& getEventData(const EventInfo& info);

std::vector<DataGroup*> getGroups(const Filter<DataGroup>& filter = {}, bool containDeactiveGroup = false);
HeroList getHeros(const Filter<DataHero>& filter = {});    // without those of inactive forces
HeroList getHerosEx(const Filter<DataHero>& filter = {});  // with them
std::vector<DataSheshi*> getSheshis(const Filter<DataSheshi>& filter = {});
std::vector<DataCity*> getCitys(const Filter<DataCity>& filter = {});
std::vector<DataStation*> getStations(const Filter<DataStation>& filter = {});
std::vector<DataHarbour*> getHarbours(const Filter<DataHarbour>& filter = {});
std::vector<DataBuilding*> getBuildings(const Filter<DataBuilding>& filter = {});
std::vector<DataArmy*> getArmys(const Filter<DataArmy>& filter = {});
std::vector<DataTask*> getTasks(const Filter<DataTask>& filter = {});  // without those being deleted
std::vector<DataItem*> getItems(const Filter<DataItem>& filter = {});
std::vector<DataRelation*> getRelations(const Filter<DataRelation>& filter = {});
std::vector<DataAllyGroup*> getAllyGroups(const Filter<DataAllyGroup>& filter = {});
std::vector<EventInfo*> getEventInfos(const Filter<EventInfo>& filter = {});

void eachGroups(const Filter<DataGroup>& visit);  // inactive forces too
void eachHeros(const Filter<DataHero>& visit);    // but not their heroes
void eachSheshis(const Filter<DataSheshi>& visit);
void eachCitys(const Filter<DataCity>& visit);
void eachStations(const Filter<DataStation>& visit);
void eachHarbours(const Filter<DataHarbour>& visit);
void eachBuildings(const Filter<DataBuilding>& visit);
void eachArmys(const Filter<DataArmy>& visit);
void eachTasks(const Filter<DataTask>& visit);
void eachItems(const Filter<DataItem>& visit);

bool hasTask(const Filter<DataTask>& filter);

/// The number in a reference such as "def:12". Throws std::invalid_argument when there is none.
int getXXXId(std::string_view reference);
inline int getDefId(std::string_view reference) { return getXXXId(reference); }

}  // namespace Datacenter
