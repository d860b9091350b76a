// Who and what the dialogs offer. These rules are found nowhere else, and know nothing of the screen.
#pragma once

#include <vector>

#include "state/records/const.h"
#include "state/records/fwd.h"

namespace Candidates {

// Domestic affairs.

/// The facilities that the city is shown, which the scenario's script may decide.
std::vector<const SheshiInfo*> facilitiesOf(const DataCity& city);
bool canDevelop(const DataCity& city, const SheshiInfo& kind);
/// The cleverest free officers, led by one who is skilled at making this weapon.
HeroList makersOf(const DataCity& city, CONST::WEAPON weapon);
/// The most food that the city can hold after trading.
int mostFoodAfterTrade(const DataCity& city, float effect);
int goldAfterTrade(const DataCity& city, int food, float effect);

// Personnel. The ruler stays within legion 1.

HeroList summonable(const DataBuilding& to);
HeroList movable(const DataBuilding& from, const DataBuilding* to);
std::vector<DataBuilding*> destinations(const DataBuilding& from, const HeroList& travellers);
/// The least loyal first.
HeroList rewardable(const DataBuilding& building);
int mostRewards(const DataBuilding& building);

// The ruler's business.

HeroList elderBrothers(const DataGroup& force);
HeroList youngerBrothers(const DataHero& elder, const DataHero* other);
HeroList husbands(const DataGroup& force, const DataHero* wife);
HeroList wives(const DataGroup& force, const DataHero* husband);
std::vector<DataCity*> citiesFor(const DataSubGroup& legion);

// The field.

/// The turns in which the army raises the facility, this one counted; 0 when it builds nothing.
int fieldWorkTurns(const SheshiInfo& kind, const DataArmy& army);

// Other forces.

bool standsTo(int groupid, const DataBuilding& home, CONST::GROUPRELATION relation);
std::vector<DataGroup*> enemyForces(const DataBuilding& home, const DataGroup* except = nullptr);
std::vector<DataBuilding*> enemyBuildings(const DataBuilding& home);
std::vector<DataCity*> governedEnemyCities(const DataBuilding& home);
/// Each narrows the other: the helper must be able to attack the target.
std::vector<DataBuilding*> reinforcementTargets(const DataBuilding& home, const DataBuilding* helper);
std::vector<DataBuilding*> reinforcementHelpers(const DataBuilding& home, const DataBuilding* target);

}  // namespace Candidates
