// The birth of sons, and what they are born with.
#pragma once

#include <string>

#include "state/records/const/skills.h"
#include "state/records/fwd.h"

namespace DataHelper {

/// Draws whether a son of his comes of age now.
bool HasNewBaby(const DataHero& father);
/// Adds the son to the game, as a hero who has yet to appear. The mother may be null.
DataHero& GenBaby(const DataHero& father, const DataHero* mother);

/// A face of the first resource pack.
std::string RandomFace();
/// Draws his six aptitudes; the abler he is, the higher they tend to be.
void GenWeaponCap(DataHero& hero);
CONST::SKILLID GenSkillId();

}  // namespace DataHelper
