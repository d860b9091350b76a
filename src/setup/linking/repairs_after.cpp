/*
 * Mends the running game through its references, such as an army's group, a hero's home and a
 * legion's leader. repairAfterLinking runs the repairs in a fixed order: armies without heroes go
 * first, then forces with a leaderless legion are merged, and only then is a master sought for
 * forces that have none. Armies stuck in a building and negative loyalty come last. Both repairs
 * that remove armies do it through dissolve.
 */
#include <algorithm>

#include "ai/decisions/appointments.h"
#include "base/lists.h"
#include "base/log.h"
#include "rules/formulas/totals.h"
#include "setup/lifecycle/forces.h"
#include "setup/linking/repairs.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/hero_place.h"
#include "state/store/lookups.h"

using namespace CONST;

namespace Datacenter {
namespace {

// Everyone in it, captives too, goes home.
void dissolve(DataArmy& army) {
    // The heroes are found by their current army and not by the army's own list, so this also
    // works when heroidlist is empty.
    for (DataHero* hero : curGame->heros) {
        if (hero->curarmy == &army) setHeroCurInSheshi(*hero, hero->sheshi);
    }
    army.group->dirty = true;
    curGame->armys.remove(army.id);
}

void temp_pre_fix_army_herolist_null() {
    Log::warning("FIX START: 修复部队武将为空的问题");
    for (DataArmy* army : getArmys()) {
        if (!army->heroidlist.empty()) continue;
        dissolve(*army);
        Log::warning("删除部队:{0}", army->id);
    }
}

// A leader counts only while he belongs to the legion himself: legion 3 led by a hero whose
// subgroupid is 1 is leaderless.
bool isLeaderless(const DataSubGroup* legion) {
    return !legion->leader || legion->leader->subgroupid != legion->id;
}

void foldIntoFirstLegion(DataGroup& group) {
    DataSubGroup* first = group.getSubGroup(SUBGROUP::ID_1);
    for (DataHero* hero : curGame->heros) {
        if (hero->groupid == group.id && (hero->isWork() || hero->isFulu())) hero->setSubGroup(first);
    }
    for (DataArmy* army : curGame->armys) {
        if (army->groupid == group.id) army->setSubGroup(first);
    }
    for (DataBuilding* building : getBuildings()) {
        if (building->groupid == group.id) building->setSubGroup(first);
    }
    // The other legions go last, once heroes, armies and buildings have moved to the first, so
    // that none of these still refers to a removed one.
    for (DataSubGroup* legion : group.subgroups.list()) {
        if (legion != first) removeSubGroup(group, *legion);
    }
    group.dirty = true;
}

void temp_fix_sb_all_in_1_after_link() {
    Log::warning("FIX START: 修复军团的任何问题（合并）");
    DataHelper::updateMetadata(true);
    for (DataGroup* group : getGroups()) {
        // One leaderless legion merges the whole force: of legions 1, 2 and 3, a fault in 2 ends 3
        // as well. A force without legions passes.
        if (std::ranges::none_of(group->subgroups, isLeaderless)) continue;
        Log::warning("fix:{0}", group->DebugName());
        foldIntoFirstLegion(*group);
    }
}

void temp_fix_group_with_null_master_after_link() {
    Log::warning("FIX START: 修复势力没有君主的问题");
    for (DataGroup* group : getGroups()) {
        if (group->master) continue;
        // selectMaster may find nobody; the force then stays without a master and no change is
        // logged.
        group->setMaster(AIHelper::selectMaster(*group, nullptr));
        if (group->master) Log::warning("{0} master -> {1}", group->id, group->master->DebugName());
    }
}

void temp_pre_fix_army_step_on_building() {
    Log::warning("FIX START: 修复武将卡城里出不来");
    for (DataArmy* army : getArmys()) {
        const auto beneath =
            getSheshis([=](const DataSheshi& sheshi) { return contains(sheshi.range1, army->cxy); });
        // On open ground there is none, and where two ranges overlap it is unclear which one holds
        // the army, so both cases are left alone.
        if (beneath.size() != 1) continue;

        const DataSheshi& sheshi = *beneath.front();
        if (sheshi.sheshiinfo->classs == SHESHICLASS::FIXED) {
            Log::warning("set {0} back to {1}", army->DebugName(), sheshi.DebugName());
            dissolve(*army);
        } else {
            Log::error("{0} on {1} ?", army->DebugName(), sheshi.DebugName());
        }
    }
}

// Loyalty used to be kept in 8 signed bits.
void temp_fix_zhong_neg() {
    Log::warning("FIX START: 修复忠诚度为负数问题");
    for (DataHero* hero : getHeros([](const DataHero& hero) { return hero.isWork() && hero.zhong < 0; })) {
        const int wrapped = hero->zhong;
        // A loyalty of 150 came out of 8 signed bits as 150 - 256 = -106, and -106 + 256 gives 150
        // again.
        hero->setZhong(wrapped + 256);
        Log::warning("fix:{0} zhong from {1} -> {2}", hero->DebugName(), wrapped, hero->zhong);
    }
}

}  // namespace

void repairAfterLinking() {
    temp_pre_fix_army_herolist_null();
    temp_fix_sb_all_in_1_after_link();
    temp_fix_group_with_null_master_after_link();
    temp_pre_fix_army_step_on_building();
    temp_fix_zhong_neg();
    Log::info("FIXDATA CHECK FINISHED");
}

}  // namespace Datacenter
