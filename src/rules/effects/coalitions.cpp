/*
 * Keeps two records of a coalition in step: its own leader and member ids, and the `allyGroup`
 * link of each force in it. Joining writes both after the check; leaving first clears the leaver
 * out of the other members' lands, then undoes both. When the leader leaves, the whole coalition
 * is dissolved and its forces are unlinked.
 */
#include "rules/effects/coalitions.h"

#include <algorithm>

#include "base/log.h"
#include "base/tasks.h"
#include "base/translate.h"
#include "rules/effects/notices.h"
#include "rules/effects/treaties.h"
#include "setup/lifecycle/forces.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace LogicHelper {

using CONST::RELATIONSTATE;
using CONST::SHESHICLASS;

namespace {

// A treaty here is a relation in a state other than NORMAL, whichever side the force is on.
std::vector<DataRelation*> treatiesOf(const DataGroup& group) {
    return Datacenter::getRelations([&](const DataRelation& relation) {
        return relation.containGroup(group.id) && relation.state != RELATIONSTATE::NORMAL;
    });
}

// Empty when nothing stands in the way.
std::string_view obstacleFor(const DataGroup& group, const DataAllyGroup& coalition) {
    if (group.allyGroup) return "allygroup != null";
    if (coalition.targetid == group.id) return "it's target";
    // Reached when the force is listed but has no link to a coalition.
    if (coalition.isMember(group)) return "it's a member of allygroup yet";

    const std::vector<DataRelation*> treaties = treatiesOf(group);
    // All treaties are logged, though one is enough to refuse.
    for (const DataRelation* treaty : treaties)
        Log::warning("{0}->{1} state = {2}", treaty->groupa->DebugName(), treaty->groupb->DebugName(),
                     treaty->state);
    return treaties.empty() ? "" : "it's state != normal";
}

// Two forces without a relation record have no treaty.
bool haveTreaty(const DataGroup& group, const DataGroup& other) {
    const DataRelation* relation = Datacenter::getRelationFrom(group.id, other.id);
    return relation && relation->state != RELATIONSTATE::NORMAL;
}

// As when a treaty ends, but every work of the leaver goes, not only its military ones.
void withdrawFromMembers(const DataGroup& group, const DataAllyGroup& coalition) {
    const auto isNotFixed = [](const DataSheshi& sheshi) {
        return sheshi.sheshiinfo->classs != SHESHICLASS::FIXED;
    };
    // The leaver is still in the list and must be passed over. A member with whom he has a treaty
    // of his own is passed over too, since that treaty still stands.
    for (const int id : coalition.membergroupids) {
        const DataGroup* member = Datacenter::getGroup(id);
        if (member && member != &group && !haveTreaty(group, *member))
            expelFromLands(group, *member, isNotFixed);
    }
}

void release(int groupid, const DataAllyGroup& coalition) {
    DataGroup* group = Datacenter::getGroup(groupid);
    // A force that has since been linked to another coalition keeps that link, and a repeated call
    // changes nothing.
    if (group && group->allyGroup == &coalition) group->allyGroup = nullptr;
}

}  // namespace

DataAllyGroup& doAddLianhejun(DataGroup& leader, CONST::ALLYGROUP_FANGZHEN policy, DataGroup* target) {
    DataAllyGroup& coalition = Datacenter::addAllyGroup(leader, policy, target);
    showMessage("MSG.ALLYGROUP_CREATE", leader.NameUI(), coalition.NameUI());
    MsgListAdd(nullptr,
               Translate::StrFormat("MSGLIST.ALLYGROUP_CREATE", leader.NameUI(), coalition.NameUI()));
    return coalition;
}

void doDelLianhejun(DataAllyGroup& coalition) {
    // A second dissolution does nothing. Otherwise the links go first, so that no force is left
    // pointing to a coalition that has been removed.
    if (coalition.removed()) return;
    release(coalition.leadergroupid, coalition);
    for (const int id : coalition.membergroupids) release(id, coalition);
    MsgListAdd(nullptr, Translate::StrFormat("MSGLIST.ALLYGROUP_DEL", coalition.NameUI()));
    Datacenter::removeAllyGroup(coalition);
}

// Refuses without a log entry, unlike the check against a given coalition.
bool canJoinLianhejun(const DataGroup& group) { return !group.allyGroup && treatiesOf(group).empty(); }

bool canJoinLianhejun(const DataGroup& group, const DataAllyGroup& coalition) {
    const std::string_view obstacle = obstacleFor(group, coalition);
    if (!obstacle.empty()) Log::warning("{0} cant join,because {1}", group.DebugName(), obstacle);
    return obstacle.empty();
}

void doJoinLianhejun(DataGroup& group, DataAllyGroup& coalition) {
    if (!canJoinLianhejun(group, coalition))
        return Log::warning("{0} cant join {1}", group.DebugName(), coalition.DebugName());

    MsgListAdd(nullptr, Translate::StrFormat("MSGLIST.ALLYGROUP_JOIN", group.NameUI(), coalition.NameUI()));
    // The list and the link change together, before the frame's wait.
    coalition.membergroupids.push_back(group.id);
    group.allyGroup = &coalition;
    tasks::breathe();
}

void doQuitLianhejun(DataGroup& group, DataAllyGroup& coalition) {
    const bool leads = coalition.isLeader(group);
    if (!leads && !coalition.isMember(group)) return Log::error("err");

    // Must come before the unlinking below, because it walks the member list, which a dissolution
    // may take away.
    withdrawFromMembers(group, coalition);
    showMessage("MSG.ALLYGROUP_QUIT", group.NameUI(), coalition.NameUI());
    MsgListAdd(nullptr, Translate::StrFormat("MSGLIST.ALLYGROUP_QUIT", group.NameUI(), coalition.NameUI()));
    if (leads) {
        showMessage("MSG.ALLYGROUP_DEL_BY_DISMISS", group.NameUI(), coalition.NameUI());
        doDelLianhejun(coalition);
    } else {
        std::erase(coalition.membergroupids, group.id);
        release(group.id, coalition);
    }
}

}  // namespace LogicHelper
