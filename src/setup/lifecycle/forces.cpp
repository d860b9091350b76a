/*
 * Founds and dissolves forces, legions and coalitions in the running game. Each change is made in
 * the records first and then reported to the script. A new force gets its scenario entry, office
 * slots and first legion before it is announced, and its relations to the others follow one by
 * one.
 */
#include "setup/lifecycle/forces.h"

#include <memory>

#include "base/log.h"
#include "ports/script.h"
#include "setup/lifecycle/free_ids.h"
#include "state/records/custom.h"
#include "state/records/group.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"
#include "state/store/rule_lookups.h"

namespace Datacenter {
namespace {

constexpr int kFirstCustomGroupId = 100;
constexpr int kCoalitionMonths = 12;

// The record goes into the game's own patch too, so that a save can bring it back.
std::shared_ptr<GroupFix> addGroupFix(int id) {
    auto fix = std::make_shared<GroupFix>();
    fix->id = id;
    // Both tables are handed the same object, not two copies.
    PrepareStoryPatch(*curGame).groupfix.set(id, fix);
    curGame->story->groupfix.set(id, fix);
    return fix;
}

DataSubGroup& addLegion(DataGroup& group, int id) {
    DataSubGroup& legion = group.subgroups.add();
    legion.id = id;
    legion.setGroup(&group);
    return legion;
}

void introduce(DataGroup& a, DataGroup& b) {
    const RelationKey key = DataRelation::RelationIdx(a.id, b.id);
    if (curGame->relations.contains(key)) return;
    DataRelation& relation = curGame->relations.add(key);
    relation.relation = DataRelation::kNeutral;
    // The force with the higher id is `groupa`, as `linkRelation` will read it back from the key:
    // for forces 100 and 3 that is 100.
    relation.groupa = a.id > b.id ? &a : &b;
    relation.groupb = a.id > b.id ? &b : &a;
    ports::script().AddRelation(relation);
}

}  // namespace

DataGroup& addGroup() {
    const int id = genCustomGroupId();
    DataGroup& group = curGame->groups.add(id);
    group.id = id;
    group.groupfix = addGroupFix(id);
    group.setJuewei(nullptr);
    // Each office needs a slot even while nobody holds it, because `takeOffice` reads a missing
    // slot as an office this force does not have.
    for (const CONST::GUANZHI office : getGuanzhiList(group)) group.m_guanzhimap.set(office, nullptr);
    addLegion(group, CONST::SUBGROUP::ID_1);
    ports::script().AddGroup(group);

    for (DataGroup* other : curGame->groups) {
        if (other != &group) introduce(group, *other);
    }
    return group;
}

void removeGroup(DataGroup& group) {
    if (group.removed()) return;
    for (const RelationKey key : curGame->relations.entries().keys()) {
        const auto [higher, lower] = DataRelation::DecodeGroupFromIdx(key);
        if (higher != group.id && lower != group.id) continue;
        curGame->relations.remove(key);
        ports::script().DelRelation(key);
    }
    curGame->groups.remove(group.id);
    ports::script().DelGroup(group.id);
}

DataSubGroup* addSubGroup(DataGroup& group, int id) {
    if (group.getSubGroup(id)) {
        Log::error("duplication sbgroup:{0} from group:{1}", id, group.DebugName());
        return nullptr;
    }
    DataSubGroup& legion = addLegion(group, id);
    ports::script().UpdateGroup(group);
    return &legion;
}

void removeSubGroup(DataGroup& group, DataSubGroup& legion) {
    // The legion is looked up by its number within this force, so one that is not there is passed
    // over; the script is told either way.
    if (DataSubGroup* member = group.getSubGroup(legion.id)) group.subgroups.remove(*member);
    ports::script().UpdateGroup(group);
}

DataAllyGroup& addAllyGroup(DataGroup& leader, CONST::ALLYGROUP_FANGZHEN policy, DataGroup* target) {
    const int id = genAllyGroupId();
    DataAllyGroup& coalition = curGame->allygroups.add(id);
    coalition.id = id;
    setLink(coalition.LeaderGroup, coalition.leadergroupid, &leader);
    setLink(coalition.TargetGroup, coalition.targetid, target);
    coalition.fangzhen = policy;
    coalition.cyear = curGame->setting.year;
    coalition.cmonth = curGame->setting.month;
    coalition.time = kCoalitionMonths;
    leader.allyGroup = &coalition;
    ports::script().AddAllyGroup(coalition);
    return coalition;
}

void removeAllyGroup(DataAllyGroup& coalition) {
    // A second call must stop here, as the id may have gone to a newer coalition.
    if (coalition.removed()) return;
    curGame->allygroups.remove(coalition.id);
    ports::script().DelAllyGroup(coalition.id);
}

int genCustomGroupId() {
    // An id has to be free in the scenario, in the running game and among the custom forces.
    // `removeGroup` leaves the scenario entry behind, so after force 100 is founded and removed
    // the next one gets 101, not 100.
    return lowestFreeId(kFirstCustomGroupId, [](int id) {
        return curGame->story->groupfix.contains(id) || curGame->groups.contains(id) ||
               m_customgroups.contains(id);
    });
}

int genAllyGroupId() {
    return lowestFreeId(1, [](int id) { return curGame->allygroups.contains(id); });
}

}  // namespace Datacenter
