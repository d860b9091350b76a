/*
 * Keeps relation values in range, derives the key of a pair of forces, and answers questions about
 * a coalition's name, members and remaining time.
 */
#include "state/records/diplomacy.h"

#include <algorithm>

#include "base/lists.h"
#include "base/translate.h"
#include "state/records/cfg/costs.h"
#include "state/records/group.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"

namespace {

std::string nameOf(const DataGroup* group) { return group ? group->Name() : "?"; }

}  // namespace

void DataRelation::setRelation(int value) { relation = std::clamp(value, 0, Cfg::RELATION::MAX_RELATION); }

// Needs both force pointers, so call it only after they are rebuilt; containGroup accepts missing
// ones.
RelationKey DataRelation::Index() const { return RelationIdx(groupa->id, groupb->id); }

bool DataRelation::containGroup(int groupid) const {
    return (groupa && groupa->id == groupid) || (groupb && groupb->id == groupid);
}

std::string DataAllyGroup::Name() const {
    if (targetid == CONST::GROUP::ID_INVALID) {
        return Translate::StrFormat("COMMON.ALLYGROUP_NAME_NO_TARGET", nameOf(LeaderGroup));
    }
    return Translate::StrFormat("COMMON.ALLYGROUP_NAME_WITH_TARGET", nameOf(TargetGroup));
}

int DataAllyGroup::RemainMonth() const {
    const DataStorySetting& today = Datacenter::curGame->setting;
    // Formed in month 11 of year 200 for 6 months, seen in month 2 of 201: -12 + 11 - 2 + 6 = 3.
    // Reaches zero at the end of the term and then goes negative.
    return (cyear - today.year) * kMonthsPerYear + cmonth - today.month + time;
}

bool DataAllyGroup::isLeader(const DataGroup& group) const { return group.id == leadergroupid; }

bool DataAllyGroup::isMember(const DataGroup& group) const { return contains(membergroupids, group.id); }
