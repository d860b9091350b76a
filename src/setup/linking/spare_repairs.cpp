/*
 * Holds separate mends, each for one kind of damage, that search the running game and change what
 * they find in place. They do not build on one another; only the two editor repairs share a
 * helper, change_group. Some compare bare ids, others follow references, and a hero's present
 * place is changed through setHeroCurInSheshi, setHeroCurInArmy or the leave and join rules, not
 * by writing curid directly.
 */
#include "setup/linking/spare_repairs.h"

#include "ai/decisions/legion_policy.h"
#include "base/log.h"
#include "base/platform.h"
#include "rules/effects/hero_moves.h"
#include "rules/formulas/trade.h"
#include "setup/lifecycle/tasks.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"
#include "state/store/hero_place.h"
#include "state/store/lookups.h"

using namespace CONST;

namespace Datacenter {
namespace {

bool lacksTarget(const DataSubGroup& legion) {
    using enum SB_FANGZHEN;
    // This relies on the order of the enumerators: whatever lies from SHILIGONGLUE to ZHOUGONGLUE
    // counts as needing a target. An order added between them falls under the rule too; outside
    // the range a target of 0 is accepted.
    return legion.targetid1 == 0 && legion.fangzheng1 >= SHILIGONGLUE && legion.fangzheng1 <= ZHOUGONGLUE;
}

}  // namespace

void temp_fix1() {
    Log::warning("FIX START: 修复召唤引起的武将不可用");
    for (DataHero* hero : getHeros()) {
        // A hero with a task may rightly be away from home, and one in an army is not in a
        // facility at all, so both are passed over.
        if (hero->task || !hero->isCurInSheshi() || hero->isCurInSourceSheshi()) continue;
        Log::info("FIX:{0},sheshi:{1},cur{2}", hero->DebugName(), hero->sheshiid, hero->cursheshi->id);
        setHeroCurInSheshi(*hero, hero->sheshi);
    }
}

void temp_fix_fulu_invalid_cur_before_link() {
    Log::warning("FIX START: 武将在部队被俘虏");
    for (DataHero* hero : curGame->heros) {
        if (!hero->isFulu() || !isHeroInArmy(*hero) || getArmy(getHeroArmyId(*hero))) continue;
        Log::warning("{0} curid {1:X8} error:sheshiid={2},army={3}", hero->DebugName(), hero->curid,
                     getHeroSheshiId(*hero), getHeroArmyId(*hero));
        DataSheshi* home = getSheshi(hero->sheshiid);
        setHeroCurInSheshi(*hero, home);

        // Without a force he becomes free. If his home belongs to his own force he serves again,
        // as master when the force names him so. Otherwise he remains a captive, now held at that
        // home: a hero of force 2 whose home belongs to force 5, for instance.
        const DataGroup* force = getGroup(hero->groupid);
        if (!force) hero->state = HEROSTATE::ZAIYE;
        else if (home && home->groupid == force->id)
            hero->state = force->masterid == hero->id ? HEROSTATE::MASTER : HEROSTATE::YIBAN;
    }
}

void temp_pre_fix2() {
    Log::warning("FIX START: 武将同时在部队和都市里的问题");
    for (DataHero* hero : curGame->heros) {
        const int armyid = getHeroArmyId(*hero);
        const int sheshiid = getHeroSheshiId(*hero);
        // One place may name an army or a facility, not both, so two ids other than 0 contradict
        // each other.
        if (hero->groupid == GROUP::ID_INVALID || armyid == 0 || sheshiid == 0) continue;
        Log::warning("{0} curid {1} error:sheshiid={2},army={3}", hero->DebugName(), hero->curid, sheshiid,
                     armyid);

        DataArmy* army = getArmy(armyid);
        // The army comes first, but only if it lists him too. With army 12 and facility 30 named,
        // a hero missing from the list of army 12 goes to facility 30. If neither can take him,
        // his place stays as it was.
        if (army && army->hasHero(hero->id)) setHeroCurInArmy(*hero, *army);
        else if (DataSheshi* sheshi = getSheshi(sheshiid)) setHeroCurInSheshi(*hero, sheshi);
        else Log::warning("no way");
    }
}

void temp_fix_shijia() {
    for (DataCity* city : curGame->citys) {
        // A price on either bound is valid and kept; only one beyond them is worked out anew.
        if (city->shijia > Cfg::CITY::SHIJIA_RANGE_UP || city->shijia < Cfg::CITY::SHIJIA_RANGE_DOWN) {
            city->shijia = DataHelper::calcShijia(*city);
        }
        if (city->shangrenmask == 0) city->shangrenmask = DataHelper::calcShangrenMask(*city);
    }
}

void temp_fix_task_null() {
    Log::warning("FIX START: 修复拆除正在生产兵装的工坊");
    for (DataTask* task : getTasks()) {
        // The type is tested first, because append is read as a facility's id only for this kind
        // of task.
        if (task->type != TASKTYPE::SHENGCHANBINGZHUANG || getSheshi(task->append.toInt())) continue;
        Log::warning("remove task:{0} groupid={1}", task->id, task->groupid);
        removeTask(*task);
    }
}

void temp_fix_master_fulu_back() {
    Log::warning("FIX START: 君主被俘虏的回家");
    for (DataHero* master : getHeros(&DataHero::isMaster)) {
        if (!master->sheshi || master->sheshi->groupid == master->groupid || !master->subgroup) continue;
        // The buildings are gathered before he leaves, as the search needs the legion he still
        // has.
        const auto own =
            getBuildings([=](const DataBuilding& building) { return building.inSb(*master->subgroup); });
        // A legion without buildings has nowhere to receive him, so he stays where he is.
        if (own.empty()) continue;
        Log::warning("master:{0} back to {1}", master->DebugName(), own.front()->DebugName());
        LogicHelper::heroLeave(*master, false, false);
        // The state is given outright, so that he arrives as master and not as an ordinary
        // officer.
        LogicHelper::heroJoin(*master, *own.front(), HEROSTATE::MASTER);
    }
}

// Linking settles conflicts of office by itself, so there is nothing left to change.
void temp_fix_guanzhi() { Log::warning("FIX START: 检查官职问题"); }

void temp_fix_fulu_subgroup() {
    for (DataHero* hero : curGame->heros) {
        if (!hero->isFulu() || !hero->group || hero->subgroup) continue;
        hero->setSubGroup(hero->group->getSubGroup(SUBGROUP::ID_1));
        Log::warning("fix fulu:{0}'sb to sb1", hero->DebugName());
    }
}

void temp_fix_brother_over_3_befeore_link() {
    Log::warning("FIX START:兄弟大于3人");
    Table<int, HeroList> brotherhoods;
    for (DataHero* hero : curGame->heros) {
        if (hero->brid != HERO::ID_INVALID) brotherhoods[hero->brid].push_back(hero);
    }
    for (const auto& [eldestid, members] : brotherhoods) {
        // The list includes the eldest when his own brid names him, hence the 1 taken off: five
        // members make four younger brothers.
        const auto younger = std::ssize(members) - 1;
        if (younger <= DataHero::kMaxYoungerBrothers) continue;
        Log::warning("{0} has {1} brothers", getHero(eldestid) ? getHero(eldestid)->DebugName() : "?",
                     younger);
        // All members are released, the eldest too, not just those above the limit. Both sides of
        // the bond go: the link to the eldest and the list of the younger.
        for (DataHero* member : members) {
            setLink<DataHero>(member->br, member->brid, nullptr);
            member->brlist.clear();
        }
    }
}

void temp_fix_ai_subgroup_fangzhen() {
    Log::warning("FIX START:AI方针目标不正确");
    for (const DataGroup* group : getGroups([](const DataGroup& force) { return !force.isplayer; })) {
        for (DataSubGroup* legion : group->subgroups) {
            if (!lacksTarget(*legion)) continue;
            // Kept for the log, since the refresh may replace the order. The old target needs no
            // copy: lacksTarget has just found it to be 0, which is the 0 logged below.
            const SB_FANGZHEN before = legion->fangzheng1;
            AIHelper::refreshSubgroupFangzhen(*legion, true);
            Log::warning("fangzhen err: {0} group:{1} change fangzhen from {2}:{3} to {4}:{5}",
                         curGame->toTitleString(), group->DebugName(), before, 0, legion->fangzheng1,
                         legion->targetid1);
        }
    }
}

void temp_fix_group_4_targetid() {
    DataGroup* group = getGroup(4);
    // A target already chosen, or another strategy, is left alone, so a second call changes
    // nothing.
    if (!group || group->fangzheng != ZHANLUE::DIFANGTONGYI || group->targetid != 0) return;
    group->targetid = 3;
    Log::warning("fix {0} targetid -> {1}", group->DebugName(), group->targetid);
}

void temp_fix_group21_sb_fangzhen() {
    const DataGroup* group = getGroup(21);
    Log::warning("FIX START: 修复{0}的军团方针", group ? group->Name() : "?");
    if (!group || group->isplayer) return;
    for (DataSubGroup* legion : group->subgroups) {
        if (legion->fangzheng1 == SB_FANGZHEN::ZHOUGONGLUE && legion->targetid1 == 0) legion->targetid1 = 5;
    }
}

void temp_fix_debug_chenliu_to_group2() {
    if (!Platform::inEditor()) return;
    Log::warning("FIX START: 陈留改属势力2");
    change_group(14, 2);
}

void temp_fix_debug_hulaoguan_to_group2() {
    if (!Platform::inEditor()) return;
    Log::warning("FIX START: 虎牢关改属势力2");
    // Facility 14 is also the one that temp_fix_debug_chenliu_to_group2 moves, so this repair
    // covers that one.
    for (const int sheshiid : {14, 44, 63}) change_group(sheshiid, 2);
}

void change_group(int sheshiid, int new_group_id) {
    DataBuilding* building = getSheshiBuilding(sheshiid);
    if (!building) return Log::warning("facility {0} stands for no building", sheshiid);
    // Building and facility each hold the owner's id, and the two have to agree.
    building->groupid = getSheshi(sheshiid)->groupid = new_group_id;
    // The old number counted within the former force, so the building starts in the new owner's
    // first legion.
    building->subgroupid = SUBGROUP::ID_1;

    for (DataHero* hero : curGame->heros) {
        // Heroes are chosen by their home, not by where they are now, so an officer away with an
        // army changes sides too. The master and captives have another state and stay.
        if (hero->groupid != 1 || hero->state != HEROSTATE::YIBAN || hero->sheshiid != sheshiid) continue;
        hero->groupid = new_group_id;
        Log::warning("{0} -> group {1}", hero->DebugName(), new_group_id);
    }
}

}  // namespace Datacenter
