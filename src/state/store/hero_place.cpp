/*
 * Moves a hero between armies and facilities, updating his pointers and the packed `curid`.
 */
#include "state/store/hero_place.h"

#include "state/records/army.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"

namespace Datacenter {

int getHeroArmyId(const DataHero& hero) { return getArmyIdFromCurId(hero.curid); }
int getHeroSheshiId(const DataHero& hero) { return getSheshiIdFromCurId(hero.curid); }
bool isHeroInArmy(const DataHero& hero) { return getHeroArmyId(hero) != CONST::ARMY::ID_INVALID; }

void setHeroCurInArmy(DataHero& hero, DataArmy& army) {
    hero.curarmy = &army;
    hero.cursheshi = nullptr;
    // The low half comes from the old `curid`, so the facility he left is kept: army 3 and
    // facility 5 give 3 * 65536 + 5 = 196613.
    hero.curid = army.id << 16 | getHeroSheshiId(hero);
}

void setHeroCurInSheshi(DataHero& hero, DataSheshi* sheshi) {
    hero.curarmy = nullptr;
    setLink(hero.cursheshi, hero.curid, sheshi);
}

void setHeroCurInSheshi(DataHero& hero, int sheshiid) {
    hero.curarmy = nullptr;
    hero.sheshiid = hero.curid = sheshiid;
}

}  // namespace Datacenter
