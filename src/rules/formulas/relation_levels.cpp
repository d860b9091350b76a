/*
 * Turns the stored relation between two forces into a level, from which isAllyShareView, and
 * through it isAllyShareData, decide what allies see of each other.
 */
#include "rules/formulas/relation_levels.h"

#include "base/log.h"
#include "state/records/basic_rules.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"

namespace DataHelper {

using CONST::RELATIONLEVEL;

// Bad input still gets a level: ZHONGLI for an invalid id or a missing record, QINMI for a force
// paired with itself.
RELATIONLEVEL getGroupRelationLevel(int groupid1, int groupid2) {
    const bool missing = groupid1 == CONST::GROUP::ID_INVALID || groupid2 == CONST::GROUP::ID_INVALID;
    if (missing || groupid1 == groupid2) {
        Log::warning("get relation level err:{0},{1}", groupid1, groupid2);
        return missing ? RELATIONLEVEL::ZHONGLI : RELATIONLEVEL::QINMI;
    }
    const DataRelation* relation = Datacenter::getRelationFrom(groupid1, groupid2);
    if (!relation) {
        Log::error("get relation err:{0},{1}", groupid1, groupid2);
        return RELATIONLEVEL::ZHONGLI;
    }
    return relation2level(relation->relation);
}

bool isAllyShareView(const DataGroup& a, const DataGroup& b, CONST::SHARE_VIEW_LEVEL level) {
    // Settled first, because the level lookup would log a warning for a force paired with itself.
    if (a.id == b.id) return true;
    if (getGroupRelation(a.id, b.id) != CONST::GROUPRELATION::ALLIED) return false;
    const RELATIONLEVEL closeness = getGroupRelationLevel(a.id, b.id);
    return closeness == RELATIONLEVEL::QINMI ||
           (closeness == RELATIONLEVEL::YOUSHAN && level == CONST::SHARE_VIEW_LEVEL::FIX_SHESHI);
}

bool isAllyShareData(const DataGroup* a, const DataGroup* b) {
    return a && b && isAllyShareView(*a, *b, CONST::SHARE_VIEW_LEVEL::ARMY_SHESHI);
}

std::string getAbstractNumber(int number) {
    const std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
    return digits.front() + std::string(digits.size() - 1, '?');
}

}  // namespace DataHelper
