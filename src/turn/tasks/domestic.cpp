/*
 * Starts and completes a city's own work: big weapons, research and the building of facilities.
 * Each start function pays the price, creates the task, assigns the crew and marks what the task
 * occupies, which dismissTask in binding later frees by reading the same fields. The completing
 * functions reward the crew before dismissing the task, since the dismissal empties its list of
 * heroes. Workshops and research give their result in one go at the end, while a facility grows a
 * little with each call of doTaskDev.
 */
#include "turn/tasks/domestic.h"

#include "base/dbg.h"
#include "base/numeric.h"
#include "ports/effects.h"
#include "ports/map.h"
#include "ports/script.h"
#include "rules/effects/facilities.h"
#include "rules/effects/growth.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/effects/workshops.h"
#include "rules/field/facilities.h"
#include "rules/formulas/construction.h"
#include "rules/formulas/production.h"
#include "rules/formulas/weapon_classes.h"
#include "setup/lifecycle/tasks.h"
#include "state/records/basic_rules.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/rule_info.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"
#include "turn/tasks/binding.h"
#include "turn/tasks/crew.h"

namespace TaskHelper {
namespace {

using CONST::TASKTYPE;
using CONST::WEAPON;
using LogicHelper::isPlayerForce;
using LogicHelper::isPlayerLegion1;
using LogicHelper::MsgListAdd;

constexpr float kTutoredCostShare = 0.5f;
constexpr std::array kMeritByTechLevel{Cfg::Exp::YANJIUJIQIAO_L1, Cfg::Exp::YANJIUJIQIAO_L2,
                                       Cfg::Exp::YANJIUJIQIAO_L3, Cfg::Exp::YANJIUJIQIAO_L4};

// The kind of workshop a weapon needs. INVALID for one that is not made by a task of this sort.
int workshopFor(WEAPON wp) {
    if (DataHelper::isLandBigWp(wp)) return CONST::SHESHITYPE::GONGFANG;
    if (DataHelper::isWaterBigWp(wp)) return CONST::SHESHITYPE::ZAOCHUANCHANG;
    if (wp == WEAPON::JUNMA) return CONST::SHESHITYPE::JIUSHEL1;
    return DataHelper::isFootBigWp(wp) ? CONST::SHESHITYPE::DUANYECHANGL1 : CONST::SHESHITYPE::INVALID;
}

// Gold comes from the city, command points from its legion, so the city must belong to one.
// Nothing is compared with the price here; that is up to whoever gives the order.
void charge(DataCity& city, int gold, int commandPoints) {
    city.setGold(city.gold - gold);
    city.subgroup->setMp(city.subgroup->mp - commandPoints);
    LogicHelper::markDirty(city.group);
}

void addMerit(const DataTask& task, int merit) {
    // Goes through a copy, so the loop stays valid even if the gain in experience changes the
    // crew.
    for (DataHero* hero : HeroList(task.herolist)) LogicHelper::AddExp(*hero, merit);
}

// A null force is accepted and gets nothing. The board is redrawn only for the player whose turn
// it is.
void addPoints(DataGroup* group, int points) {
    if (!group) return;
    group->setSp(group->sp + points);
    if (group->isplayer && group == Datacenter::curGroup) LogicHelper::updateGroupBoard(*group);
}

int meritFor(const TechInfo& tech) {
    const auto level = static_cast<std::size_t>(tech.level);
    // Levels count from 0: level 0 earns the first entry, level 3 the fourth, and level 4 nothing.
    // A negative level becomes a huge unsigned number and also earns nothing.
    return level < kMeritByTechLevel.size() ? kMeritByTechLevel[level] : 0;
}

// Returns the work the builders put in, as worked out from the crew, and not the change in the
// site's hp.
int build(DataSheshi& site, const HeroList& builders, bool wait) {
    const int progress = DataHelper::calcSheshiBuildSpeed(builders);
    site.setHp(site.hp + progress);
    ports::effects().playFlyNumber(site.xy, progress, CONST::FLYNUMBERTYPE::NAIJIU, wait);
    return progress;
}

// The task needs its crew on entry, as the message and the merit depend on it. The points and the
// script come after the dismissal, so the hook finds the facility complete and its builders free.
void finish(DataSheshi& facility, DataTask& task) {
    const SheshiInfo& kind = *facility.sheshiinfo;
    LogicHelper::setSheshiComp(facility);
    if (const DataSubGroup* legion = task.herolist.front()->subgroup; isPlayerLegion1(legion))
        MsgListAdd(legion,
                   Translate::StrFormat("MSGLIST.KAIFA_FINISH", facility.xy.ToString(), facility.Name()));
    if (kind.exp > 0) addMerit(task, kind.exp);
    if (isPlayerForce(task.group)) ports::effects().playSheshiCompleted(facility.xy);
    dismissTask(task);
    if (kind.sp > 0) addPoints(task.group, kind.sp);
    LogicHelper::markDirty(task.group);
    ports::script().Handle_OnFacilityCreated(facility.id);
}

}  // namespace

DataTask& startBingzhuangWpTask(DataCity& city, WEAPON wp, HeroList heroes) {
    DataSheshi* workshop = city.getSpecSheshi(workshopFor(wp), QUERY_NEIZHENG_SHESHI_STATE::FREE);
    // Thrown before anything is paid or created, so a failed order leaves no trace here.
    if (!workshop)
        throw std::logic_error(strFormat("{0} has no free workshop for {1}", city.DebugName(), wp));

    charge(city, 0, Cfg::MP::SHENGCHANBINGZHUANG);  // the gold is the order's
    const int turns = DataHelper::calcBingzhuangWpTime(city, wp, heroes);
    DataTask& task = Datacenter::newTask(TASKTYPE::SHENGCHANBINGZHUANG, city.groupid, toInt(wp), turns, 0);
    assign(task, heroes);
    // The workshop's id goes into append because targetid already holds the weapon; dismissTask
    // reads it there to free the workshop.
    task.append = workshop->id;
    workshop->assoTask = &task;
    workshop->used = true;
    return task;
}

void doTaskBingzhuangWp(DataTask& task) {
    const auto wp = static_cast<WEAPON>(task.targetid);
    const WeaponInfo* weapon = Datacenter::getWeaponInfo(wp);
    // The weapon goes to the home of the first hero, looked up while the crew is still on the
    // task. If he has none, the task ends without a weapon.
    DataBuilding* city = LogicHelper::homeOf(*task.herolist.front());
    if (!city || !weapon) return dismissTask(task);

    addPoints(city->group, Cfg::SP::ADD_SHENGCHANBINGZHUANG_WP);
    if (isPlayerLegion1(city->subgroup))
        MsgListAdd(city->subgroup,
                   Translate::StrFormat("MSGLIST.SHENGCHANBINGZHUANG", city->NameUI(), weapon->Name(), 1));
    addMerit(task, Cfg::Exp::SHENGCHANBINGZHUANG_BIG);
    dismissTask(task);
    LogicHelper::doAddBingzhuang(*city, wp, 1);
    if (isPlayerForce(city->group))
        ports::effects().playFlyNumber(city->sheshi->xy, 1, DataHelper::wp2flytype(wp), true);
}

int researchCost(const TechInfo& tech, const HeroList& heroes) {
    const bool tutored = DataHelper::heroListHasSkill(heroes, CONST::SKILLID::ZHIDAO);
    // Half the price, rounded up: 75 becomes 37.5 and then 38.
    return tutored ? ceilToInt(tech.cost * kTutoredCostShare) : tech.cost;
}

// Gold and command points are the city's, but the sp is taken from the whole force. The tech must
// have a record, since it is used without a null test.
DataTask& startTechTask(DataCity& city, CONST::TECHID tech, const HeroList& heroes) {
    const TechInfo& info = *Datacenter::getTechInfo(tech);
    DataGroup& group = *city.group;
    charge(city, researchCost(info, heroes), Cfg::MP::YANJIUJIQIAO);
    group.setSp(group.sp - info.sp);
    if (group.hasTech(tech)) Log::error("??? duplicate tech:{0}", info.Name());

    DataTask& task = Datacenter::newTask(TASKTYPE::RESEARCH_TECH, group.id, toInt(tech), info.time, 0);
    assign(task, heroes);
    group.curReaserchTechId = tech;
    return task;
}

void doTaskTechResearch(DataTask& task) {
    const TechInfo* tech = Datacenter::getTechInfo(static_cast<CONST::TECHID>(task.targetid));
    // The tech goes to the force the first researcher serves now. If he serves none, the task ends
    // and nothing is learned.
    DataGroup* learner = task.herolist.front()->group;
    if (!tech || !learner) return dismissTask(task);

    LogicHelper::markDirty(learner);
    learner->curReaserchTechId = CONST::TECHID::INVALID;
    LogicHelper::doAddTech(*learner, tech->id);
    addMerit(task, meritFor(*tech));
    dismissTask(task);
    if (!isPlayerForce(task.group)) return;
    MsgListAdd(task.group->getSubGroup(CONST::SUBGROUP::ID_1),
               Translate::StrFormat("MSGLIST.TECH_END", tech->Name()));
    LogicHelper::showMessage("MSG.TECH_RESEARCH_COMPLETED", tech->NameUI());
}

DataTask& startNeizhengSheshiTask(DataCity& city, GridXY xy, int type, const HeroList& heroes) {
    // The site has to exist first: its id is the task's target, and its kind sets both the time
    // and the price.
    DataSheshi& site = LogicHelper::addSheshi(city.groupid, xy, type);
    const int turns = DataHelper::calcSheshiBuildXuns(*site.sheshiinfo, heroes);
    // Here the duration is the last argument, the one doTaskDev counts down as after_xuns; for
    // weapons and research it is the one before.
    DataTask& task = Datacenter::newTask(TASKTYPE::DEV, city.groupid, site.id, 0, turns);
    site.assoTask = &task;
    assign(task, heroes);
    charge(city, site.sheshiinfo->cost, Cfg::MP::DEV);
    // The first share of the work is done at once, without waiting for the flying number, so the
    // countdown covers only the shares that follow.
    build(site, heroes, false);
    ports::map().updateBuildingHud(city);
    return task;
}

void doTaskDev(DataTask& task) {
    DataSheshi* site = Datacenter::getSheshi(task.targetid);
    if (!site) return dismissTask(task);

    const int progress = build(*site, task.herolist, true);
    // The number above is waited for, and the task may have been dismissed meanwhile. Its crew
    // would then be gone, and finish needs its first hero.
    if (task.removed()) return;
    if (task.after_xuns > 0) --task.after_xuns;
    LogicHelper::setHeroActed(task.herolist, true);
    // Whichever comes first ends it. With after_xuns at 3 the calls leave 2, 1 and 0, and the
    // third one finishes even if hp is still short; a site that reaches full hp on the second is
    // finished then.
    if (task.after_xuns == 0 || site->hp >= site->MaxHp()) finish(*site, task);
    Dbg::TaskLog("{0} hp add{1},comp={2}", site->DebugName(), progress, site->comp ? "True" : "False");
}

}  // namespace TaskHelper
