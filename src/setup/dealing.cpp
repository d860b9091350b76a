/*
 * Writes the ids that tie a new force, its city and its heroes together, for linking to resolve
 * later. A force is founded first, grantCity then returns the facility of its city, and enlist
 * places heroes at that seat.
 */
#include "setup/dealing.h"

#include "base/format.h"
#include "state/records/building.h"
#include "state/records/cfg/limits.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/hero_place.h"

using namespace CONST;

namespace dealing {

DataGroup& foundForce(DataSave& game, DataGroup force) {
    const int id = force.id;
    // Runs before the force joins the game, so it is not paired with itself. A relation that
    // already exists is kept.
    for (const DataGroup* other : game.groups) {
        const RelationKey key = DataRelation::RelationIdx(id, other->id);
        if (!game.relations.contains(key)) game.relations.add(key).relation = DataRelation::kNeutral;
    }
    // The legion is completed before the force is moved into the game; its leader is the force's
    // master.
    DataSubGroup& legion = force.subgroups.add();
    legion.id = SUBGROUP::ID_1;
    legion.groupid = id;
    legion.leaderid = force.masterid;
    legion.fangzheng1 = SB_FANGZHEN::ZHONGHUATONGYI;
    return game.groups.add(id, std::move(force));
}

DataSheshi& grantCity(DataSave& game, DataCity& city, const DataGroup& force) {
    for (DataSheshi* seat : game.sheshis) {
        if (seat->type != SHESHITYPE::CITY || seat->buildingid != city.id) continue;
        // City and facility must name the same force, so both are set together. Nothing has been
        // changed if the search finds no facility and throws.
        city.groupid = seat->groupid = force.id;
        city.subgroupid = SUBGROUP::ID_1;
        return *seat;
    }
    throw std::runtime_error(strFormat("city {0}: needs exactly one facility", city.id));
}

void enlist(DataHero& hero, const DataGroup& force, const DataSheshi& seat) {
    // Relies on masterid being set in the force beforehand.
    hero.state = hero.id == force.masterid ? HEROSTATE::MASTER : HEROSTATE::YIBAN;
    hero.groupid = force.id;
    hero.subgroupid = SUBGROUP::ID_1;
    hero.zhong = Cfg::HERO::MAX_UI_ZHONG;
    Datacenter::setHeroCurInSheshi(hero, seat.id);
}

}  // namespace dealing
