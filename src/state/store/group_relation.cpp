/*
 * Works out how one force stands towards another from the relation record of the two, and looks
 * for a common coalition when that record says NORMAL. Whatever cannot be settled counts as ENEMY.
 */
#include "state/store/group_relation.h"

#include "base/log.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/store/lookups.h"

namespace DataHelper {
namespace {

bool inSameCoalition(const DataGroup* a, const DataGroup* b) {
    return a && b && a->allyGroup && b->allyGroup && a->allyGroup->id == b->allyGroup->id;
}

}  // namespace

CONST::GROUPRELATION getGroupRelation(int groupid1, int groupid2) {
    using enum CONST::GROUPRELATION;
    // Comes before the test for equal ids, so that two invalid ids are enemies and not SAME_SIDE.
    if (groupid1 == CONST::GROUP::ID_INVALID || groupid2 == CONST::GROUP::ID_INVALID) return ENEMY;
    if (groupid1 == groupid2) return SAME_SIDE;

    const DataRelation* relation = Datacenter::getRelationFrom(groupid1, groupid2);
    if (!relation) {
        Log::info("g1={0},g2={1}", groupid1, groupid2);
        return ENEMY;
    }
    switch (relation->state) {
        case CONST::RELATIONSTATE::STOPWAR: return STOPWAR;
        case CONST::RELATIONSTATE::ALLIED: return ALLIED;
        case CONST::RELATIONSTATE::NORMAL:
            return inSameCoalition(relation->groupa, relation->groupb) ? ALLIED : ENEMY;
    }
    // Reached only when the state is none of the three above.
    Log::error("invalid group{0},{1} dr.state={2}", groupid1, groupid2, static_cast<int>(relation->state));
    return ENEMY;
}

}  // namespace DataHelper
