// The links of forces, their relations and their coalitions.
#include "setup/linking/link_records.h"
#include "state/records/group.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

namespace Datacenter {

void linkGroup(DataGroup& group) {
    group.groupfix = curGame->story->findGroupFix(group.id);
    group.setMaster(getHero(group.masterid));
    group.setJunshi(getHero(group.junshiid));
    group.setJuewei(getJueweiInfo(group.jueweiid));

    for (DataSubGroup* legion : group.subgroups) {
        legion->setLeader(getHero(legion->leaderid));
        legion->setGroup(&group);
    }
    // Empty slots for the offices this force has; `linkHero` fills them afterwards, so forces must
    // be linked before heroes.
    for (const CONST::GUANZHI office : getGuanzhiList(group)) group.m_guanzhimap[office] = nullptr;

    // The technology under research is taken from the force's first research task. Tasks are not
    // linked yet at this point of a load, so they are matched by their saved force id. Without
    // such a task the field stays as it is.
    const auto research = getTasks([&](const DataTask& task) {
        return task.groupid == group.id && task.type == CONST::TASKTYPE::RESEARCH_TECH;
    });
    if (!research.empty()) group.curReaserchTechId = static_cast<CONST::TECHID>(research.front()->targetid);
}

// The key alone decides which forces are meant, with the higher id as `groupa`.
void linkRelation(RelationKey key, DataRelation& relation) {
    const auto [higher, lower] = DataRelation::DecodeGroupFromIdx(key);
    relation.groupa = getGroup(higher);
    relation.groupb = getGroup(lower);
}

void linkAllyGroup(DataAllyGroup& coalition) {
    coalition.LeaderGroup = getGroup(coalition.leadergroupid);
    coalition.TargetGroup = getGroup(coalition.targetid);
    if (coalition.LeaderGroup) coalition.LeaderGroup->allyGroup = &coalition;
    for (const int id : coalition.membergroupids) {
        // Members who no longer exist are skipped, and their ids stay in the list.
        if (DataGroup* member = getGroup(id)) member->allyGroup = &coalition;
    }
}

}  // namespace Datacenter
