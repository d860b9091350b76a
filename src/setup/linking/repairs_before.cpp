/*
 * Mends records by their ids alone, looking others up by number, because no reference is set yet.
 * Most repairs walk one table of the running game and either correct a field or take the record
 * out. The order matters for legions: a missing first legion is restored before heroes and
 * buildings are stripped of a legion that cannot be found. Where entries are removed from a table
 * that is being walked by its keys or records, as with relations and bandit armies, their ids are
 * gathered first.
 */
#include <vector>

#include "base/log.h"
#include "setup/linking/repairs.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"
#include "state/store/hero_place.h"
#include "state/store/lookups.h"

using namespace CONST;

namespace Datacenter {
namespace {

// Early rule patches listed all the offices, but left out their bonus and their pay.
void temp_fix_guanzhi_old_patch_before_link() {
    Log::warning("FIX START: 修复官职老补丁");
    constexpr size_t kOfficesOfOldPatches = 81;
    auto& offices = curGame->story->patch.guanzhi;
    // The number of offices is the mark of such a patch: with 80 or 82 of them nothing is touched.
    if (offices.size() != kOfficesOfOldPatches) return;

    for (auto& [id, office] : offices) {
        const GuanzhiInfo* usual = datafix->guanzhi.find(id);
        // Only an office with an attribute but neither bonus nor pay counts as incomplete. One
        // with a bonus of 0 and a pay of 30 keeps both values.
        const bool leftOut = office.att != GUANZHI_ATTR::NONE && office.add == 0 && office.pay == 0;
        if (!usual || id >= GUANZHI::NONE || !leftOut) continue;
        office.add = usual->add;
        office.pay = usual->pay;
        Log::warning("fix old guanzhi patch:{0}", office.name);
    }
}

void temp_fix_remove_invalid_hero_before_link() {
    Log::warning("FIX START: 去掉异常的武将");
    for (DataHero* hero : curGame->heros) {
        // This takes heroes who serve without naming any force. One who names a force that does
        // not exist is left to discharge.
        if (hero->groupid != GROUP::ID_INVALID || !hero->isWork()) continue;
        hero->state = HEROSTATE::DEAD;
        Log::warning("{0} invalid state={1},force dead!", hero->Name(), hero->state);
    }
}

void temp_fix_task_groupid_null() {
    Log::warning("FIX START: 修复投降（or?）导致的任务势力编号不存在问题");
    for (const DataTask* task : curGame->tasks.list()) {
        if (getGroup(task->groupid)) continue;
        Log::warning("remove task:{0} groupid={1}", task->id, task->groupid);
        curGame->tasks.remove(task->id);
    }
}

// Works on any records with id, groupid and subgroupid. The caller must still know the legion's
// old number, by which the members are found.
void moveToFirstLegion(const auto& records, const char* kind, int groupid, int legionid) {
    for (auto* record : records) {
        if (record->groupid != groupid || record->subgroupid != legionid) continue;
        record->subgroupid = SUBGROUP::ID_1;
        Log::info("fix {0}:{1} subgroupid {2}->{3}", kind, record->id, legionid, SUBGROUP::ID_1);
    }
}

void temp_fix_miss_sb1_before_link() {
    Log::warning("FIX START:修复军团1不见了的问题");
    for (const DataGroup* group : getGroups()) {
        if (group->subgroups.empty() || group->getSubGroup(SUBGROUP::ID_1)) continue;
        // With legions 2 and 3 but no 1, legion 3 becomes 1 and its members follow, while legion 2
        // stays as it is.
        DataSubGroup& last = *group->subgroups.list().back();
        moveToFirstLegion(curGame->heros, "hero", group->id, last.id);
        moveToFirstLegion(curGame->armys, "army", group->id, last.id);
        moveToFirstLegion(getBuildings(), "building", group->id, last.id);
        // The number changes only after the members have moved. Changed earlier, the calls above
        // would search for the new number, and those who name the old one would be left with a
        // legion that no longer exists.
        last.id = SUBGROUP::ID_1;
    }
}

// A record that names no force lacks nothing. One that names an unknown force does, just like one
// whose force is there without the legion.
bool lacksLegion(const auto& record) {
    const DataGroup* group = getGroup(record.groupid);
    return record.groupid != GROUP::ID_INVALID && !(group && group->getSubGroup(record.subgroupid));
}

void abandon(DataBuilding& building) {
    building.groupid = building.subgroupid = 0;
    // The facility that stands for the building keeps a groupid of its own, which has to be
    // cleared along with the building's.
    for (DataSheshi* sheshi : curGame->sheshis) {
        if (getSheshiBuilding(sheshi->id) == &building) sheshi->groupid = GROUP::ID_INVALID;
    }
    Log::warning("b={0} groupid={1},sbid={2} set null", building.id, building.groupid, building.subgroupid);
}

void discharge(DataHero& hero) {
    if (!getGroup(hero.groupid)) {
        Log::warning("groupid={0}=null,hero={1}", hero.groupid, hero.DebugName());
        for (const DataGroup* group : curGame->groups) Log::warning("dump groupid={0}", group->DebugName());
    }
    hero.groupid = hero.subgroupid = 0;
    hero.guanzhiid = GUANZHI::NONE;
    // The dead lose force and office but stay dead. Heroes in any other state, captives included,
    // become free.
    if (!hero.isDead()) hero.state = HEROSTATE::ZAIYE;
    Log::warning("h={0} groupid={1},sbid={2} set null", hero.id, hero.groupid, hero.subgroupid);
}

void pre_fix_sb_missing_before_link() {
    Log::warning("FIX START:修复军团中间军团不见了的问题");
    for (DataBuilding* building : getBuildings(lacksLegion<DataBuilding>)) abandon(*building);
    for (DataHero* hero : getHerosEx(lacksLegion<DataHero>)) discharge(*hero);
}

// Custom forces used to be given a relation with themselves.
void temp_fix_quvo_customgroup() {
    Log::warning("FIX START: 修复自定是势力时,同势力和自己产生的DR");
    std::vector<RelationKey> invalid;
    for (const RelationKey key : curGame->relations.entries().keys()) {
        const auto [higher, lower] = DataRelation::DecodeGroupFromIdx(key);
        // A key holds the ids of both forces: 3 with 3 is dropped, 3 with 5 stays.
        if (higher != lower) continue;
        Log::warning("detected invalid DR {0}-{1}", higher, lower);
        invalid.push_back(key);
    }
    for (const RelationKey key : invalid) {
        Log::warning("remove DR {0}", key);
        curGame->relations.remove(key);
    }
}

void temp_fix_quvo_robber_miss_sheshi() {
    Log::warning("FIX START: 修复贼势力基地被打掉后，贼部队卡死");
    std::vector<int> stranded;
    for (const DataArmy* army : curGame->armys) {
        // Only bandit armies whose home facility is gone are taken; armies of other forces stay
        // even without one.
        if (!curGame->story->findGroupFix(army->groupid)->robber || getSheshi(army->sheshiid)) continue;
        for (const int id : army->heroidlist) {
            DataHero* hero = getHero(id);
            if (!hero) continue;
            // The place is cleared by id, before the army goes, so that no hero is left in an army
            // that has been removed.
            setHeroCurInSheshi(*hero, SHESHI::ID_INVALID);
            Log::warning("set hero:{0},curid:{1}", hero->id, hero->curid);
        }
        stranded.push_back(army->id);
    }
    for (const int id : stranded) {
        curGame->armys.remove(id);
        Log::warning("移除贼兵:{0}", id);
    }
}

// Merit used to be kept in 16 signed bits.
void temp_fix_neg_exp() {
    Log::warning("FIX START: 修复负数功绩");
    for (DataHero* hero : curGame->heros) {
        // A merit of 40000 was read back as 40000 - 65536 = -25536, whose low 16 bits are 40000
        // again. Values that are not negative are passed over, so merit above 65535 is not cut
        // down.
        if (hero->exp < 0) hero->setExp(hero->exp & 0xFFFF);
    }
}

}  // namespace

void repairBeforeLinking() {
    temp_fix_guanzhi_old_patch_before_link();
    temp_fix_remove_invalid_hero_before_link();
    temp_fix_task_groupid_null();
    // Has to run before the next repair. Heroes and buildings that name the absent first legion
    // find one after this; in the other order they would lose their force.
    temp_fix_miss_sb1_before_link();
    pre_fix_sb_missing_before_link();
    temp_fix_quvo_customgroup();
    temp_fix_quvo_robber_miss_sheshi();
    temp_fix_neg_exp();
}

}  // namespace Datacenter
