// Heroes changing place. Every move is a `heroLeave` and then a `heroJoin`, with no wait between the two.
#pragma once

#include "state/map/map_object.h"
#include "state/records/const/heroes.h"
#include "state/records/fwd.h"

namespace LogicHelper {

/// Takes the hero out of his building, army and task. He gives up the lead of his legion when either changes,
/// and with his force every office. His state stays as it was.
void heroLeave(DataHero& hero, bool changeGroup, bool changeSubgroup);
/// Makes the building his home. He is in `cur`, or without one in the building. A serving hero takes its
/// force and legion.
void heroJoin(DataHero& hero, DataBuilding& building, CONST::HEROSTATE state, MapObject cur = {});

/// He leaves his force and lives on in his home as a free hero.
void heroGoWild(DataHero& hero);
void heroGoHome(DataHero& hero);
/// He enters the service of the building's force, and is there at once.
void heroWork(DataHero& hero, DataBuilding& building);

/// He becomes a captive of the army or the building, and keeps his own force and legion.
void fulu2Army(DataHero& hero, DataArmy& army);
void fulu2Building(DataHero& hero, DataBuilding& building);

/// Gives him another home, and its legion, without moving him.
void heroResetSheshi(DataHero& hero, DataSheshi& sheshi);

/// The start of a journey: the heroes belong to the destination, but are still where they were.
void doStartYidong(DataBuilding& dest, HeroList heroes);
/// Their arrival.
void doEndYidong(DataBuilding& dest, const HeroList& heroes);

void setHeroActed(const HeroList& heroes, bool acted);
void appointGovernor(DataBuilding& building);

/// The state in which he serves his force when he is at liberty.
CONST::HEROSTATE servingStateOf(const DataHero& hero);

/// The building that he belongs to. Null for a bandit, or a hero who has no place in the world.
DataBuilding* homeOf(const DataHero& hero);
/// The building that he is in, the city of his army's area, or else his home.
DataBuilding* whereaboutsOf(const DataHero& hero);
/// The city of the area where it stands; outside every area, that of its home.
DataCity& areaOf(const DataArmy& army);
/// The city on whose land it stands, or else the nearest.
DataCity& areaOf(const DataSheshi& sheshi);

}  // namespace LogicHelper
