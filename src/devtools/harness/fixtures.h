// The small steps from which the test cases are made. Each throws std::runtime_error when the running game
// lacks the record that it names, so that a case stops at the step that does not fit its scenario.
#pragma once

#include "state/map/grid_xy.h"
#include "state/map/paths.h"
#include "state/records/const.h"
#include "state/records/fwd.h"

namespace test2 {

DataGroup& force(int id);
DataHero& hero(int id);
DataCity& city(int id);
DataBuilding& building(int id);
DataSheshi& facility(int id);
DataItem& item(int id);

/// Several forces may be the player's at once.
DataGroup& makePlayer(int forceId);
/// Throws when the force belongs to no coalition.
void dissolveCoalition(DataGroup& group);
void dissolveCoalitionIfAny(DataGroup& group);

void aptitude(int heroId, CONST::WEAPONTYPE type, CONST::WEAPONCAP value);
/// Gives the hero the skill and, unless `infoOnly`, its rule.
void skill(int heroId, CONST::SKILLID skill, bool infoOnly = false);

/// A new facility of the force on the tile. `finished` also gives it full health.
DataSheshi& newFacility(int type, int forceId, GridXY tile, bool finished = true);
/// The first force breaks its alliance with the second, in a task of its own.
void breakAlliance(DataGroup& source, DataGroup& dest);
/// A garrison of 10, open to capture.
void weaken(DataBuilding& building);

/// The tile path of an army-less search.
std::optional<TilePath> searchPath(GridXY source, GridXY dest, bool avoidNansuo = false);
/// Logs "path count = N", or "path err" when there is none or an empty one.
void logPathCount(const std::optional<TilePath>& path);

}  // namespace test2
