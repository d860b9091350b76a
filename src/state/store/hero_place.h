// Where a hero is. DataHero::curid holds his army in the high 16 bits and a facility in the low 16.
#pragma once

#include "state/records/fwd.h"

namespace Datacenter {

constexpr int getArmyIdFromCurId(int curid) { return static_cast<int>(static_cast<unsigned>(curid) >> 16); }
constexpr int getSheshiIdFromCurId(int curid) { return curid & 0xFFFF; }

int getHeroArmyId(const DataHero& hero);
int getHeroSheshiId(const DataHero& hero);  // for a hero in an army, the facility he left
bool isHeroInArmy(const DataHero& hero);

void setHeroCurInArmy(DataHero& hero, DataArmy& army);
/// Puts him in the facility, or nowhere for null. His home stays what it was.
void setHeroCurInSheshi(DataHero& hero, DataSheshi* sheshi);
/// For a hero who is not linked yet: makes the facility both his home and his place, by id alone.
void setHeroCurInSheshi(DataHero& hero, int sheshiid);

}  // namespace Datacenter
