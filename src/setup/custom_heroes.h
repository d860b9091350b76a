// Heroes that no scenario has: the player's own, other players', and those that a game brings forth.
#pragma once

#include "state/records/hero.h"
#include "state/store/lookups.h"

namespace Datacenter {

// The player's own heroes. Changes reach the disk with saveCustomHero.

/// The lowest free id; the last one when all are taken.
int genCustomHeroId();
bool isCustomHeroFull();
/// A draft for the editor, not yet among the custom heroes.
DataHero newCustomHero();
/// A draft too: the saved members of the hero, with a HeroInfo of its own.
DataHero CloneHero(const DataHero& hero);

/// Throws std::invalid_argument when the id is taken.
void addCustonHero(DataHero hero);
/// Puts an edited draft in the place of the hero of its id. The others keep their ties to him.
void replaceCustomHero(DataHero hero);
/// The others lose him as father, mother and leader.
void delCustomHero(int id);
void saveCustomHero();

DataHero* getCustomHero(int id);
HeroList getCustomHeros(const Filter<DataHero>& filter = {});

// Heroes that join the running game. Their HeroInfo is saved with it.

int genInternalHeroId();
/// In the game, but not linked: the caller gives him a force, a place and a state, and calls linkHero.
DataHero& newInternalHero();
/// Enters a hero and his HeroInfo in the game and its patch. Throws std::invalid_argument when the id is
/// taken.
DataHero& addHeroToGame(DataSave& game, DataHero hero);

/// Scatters the downloaded heroes of other players over the cities, as free heroes.
void AppendPlayerHeros();
/// Forgets them, and deletes their files.
void removePlayerHeros();

}  // namespace Datacenter
