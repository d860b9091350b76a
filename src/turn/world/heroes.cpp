/*
 * Carries heroes through the turn, month, season and year. The turn's update heals them, resets
 * who may act and, in a new year, brings in those who are due. Promotions and loyalty belong
 * together: updateJuewei returns the forces it has raised, and updateHeroZhong needs that list to
 * reward their officers instead of wearing them down. The remaining functions treat captives,
 * refusals and wanderers.
 */
#include "turn/world/heroes.h"

#include "base/lists.h"
#include "base/msg_list_manager.h"
#include "base/tasks.h"
#include "ports/sound.h"
#include "rules/effects/family.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/effects/offices.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/court.h"
#include "rules/formulas/hero_traits.h"
#include "rules/formulas/injuries.h"
#include "rules/formulas/loyalty.h"
#include "rules/formulas/wandering.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

namespace TurnLoop {
namespace {

using CONST::HEROSTATE;
using CONST::JUEWEI;

constexpr float kWanderChance = 0.15f;
constexpr float kDisaffectionWithTechnique = 0.33f;  // the chance that a building's officers lose any loyalty

// Takes a turn off the wound. The news comes only when the last turn is gone, and only for a
// serving hero of the player's first legion.
void healWound(DataHero& hero) {
    hero.setHurtXuns(hero.hurt_xuns - 1);
    if (hero.hurt_xuns > 0 || !hero.isWork() || !LogicHelper::isPlayerLegion1(hero.subgroup)) return;
    const std::string news = Translate::StrFormat("MSG.HURT_RESTORATION", hero.NameUI());
    ports::messages().msgbox(news);
    MsgListManager::Inst().AddItem(news);
}

void rest(DataHero& hero) {
    // Health returns only to serving heroes, whereas the wound below heals for anyone who has
    // entered the game.
    if (hero.isWork() && hero.hp < DataHero::kMaxHp) hero.setHp(hero.hp + DataHelper::calcHpRecover(hero));
    if (hero.isAppear() && hero.hurt_xuns > 0) healWound(hero);
}

bool isDueToAppear(const DataHero& hero) {
    const bool unknown = hero.state == HEROSTATE::WEIDENGCHANG || hero.state == HEROSTATE::WEIFAXIAN;
    return unknown && DataHelper::isTimeAppear(hero);
}

void appear(DataHero& hero) {
    // Someone to follow who is in service takes precedence over the home. Without either, the hero
    // stays as he is.
    if (hero.follow && hero.follow->isWork()) return LogicHelper::heroFollow(hero, *hero.follow);
    DataBuilding* home = LogicHelper::homeOf(hero);
    if (!home) return;
    if (hero.state == HEROSTATE::WEIDENGCHANG) LogicHelper::heroGoWild(hero);
    else if (!contains(home->weifaxianlist, &hero)) LogicHelper::heroJoin(hero, *home, HEROSTATE::WEIFAXIAN);
}

void announcePromotion(const DataGroup& group) {
    if (group.isplayer) ports::sound().PlayEF(EFFECT::SUCESS);
    const std::string ruler = group.master->NameUI();
    const std::string rank = group.juewei->NameUI();
    if (const DataHero* emperor = Datacenter::curGame->setting.King)
        LogicHelper::showMessage("MSG.JUEWEI_CHANGE", emperor->NameUI(), ruler, rank);
    else LogicHelper::showMessage("MSG.JUEWEI_CHANGE_NO_KING", ruler, rank);
}

// Only a ruler at home can receive the patent. The higher ranks have the lower numbers.
bool promote(DataGroup& group) {
    if (!group.master || !group.master->isCurInSourceSheshi()) return false;
    const JUEWEI earned = DataHelper::calcJuewei(group);
    // The first rank is always accepted. After that only a lower number counts: a ruler of rank 5
    // rises with 3, while 5 or 6 changes nothing, so nobody is demoted here.
    if (earned == JUEWEI::NONE || (group.jueweiid != JUEWEI::NONE && earned >= group.jueweiid)) return false;
    group.setJuewei(Datacenter::getJueweiInfo(earned));
    announcePromotion(group);
    return true;
}

void wearLoyalty(DataHero& hero) { hero.setZhong(hero.Zhong() - DataHelper::calcZhongDec(hero)); }

// The skill protects the whole building. Without the technique the answer is always yes; with it,
// about one time in three.
bool drawDisaffection(const DataBuilding& building) {
    if (building.hasSkill(CONST::SKILLID::RENZHENG)) return false;
    return !building.group->hasTech(CONST::TECHID::ZHANGWORENXIN) ||
           DataHelper::isSucc(kDisaffectionWithTechnique);
}

}  // namespace

void updateHero(bool newyear) {
    for (DataHero* hero : Datacenter::getHeros()) {
        // Heroes in the field are passed over, so neither health nor wounds mend here while they
        // march.
        if (hero->isCurInSheshi()) rest(*hero);
        // Ready are those who serve, are at their own post and have no task. Heroes in an army or
        // on a task count as having acted. The rest keep their flag, and only they are considered
        // for an appearance.
        if (hero->isWork() && hero->isCurInSourceSheshi() && !hero->task) hero->acted = false;
        else if (hero->isCurInArmy() || hero->task) hero->acted = true;
        else if (newyear && isDueToAppear(*hero)) appear(*hero);
    }
    tasks::nextFrame();
}

std::vector<DataGroup*> updateJuewei() {
    std::vector<DataGroup*> promoted;
    for (DataGroup* group : Datacenter::getGroups()) {
        if (promote(*group)) promoted.push_back(group);
        // Every force can be promoted, but the player's offices are left for him to assign.
        if (!group->isplayer) LogicHelper::doApplyGuanzhi(*group, DataHelper::calcAutoGuanzhi(*group));
    }
    return promoted;
}

void updateHeroZhong(const std::vector<DataGroup*>& promoted) {
    for (const DataBuilding* building : Datacenter::getBuildings()) {
        // Needed before the draw, which reads the building's force without a check.
        if (!building->group) continue;
        const bool proud = contains(promoted, building->group);
        // One draw stands for all officers of the building, so they lose loyalty together or not
        // at all.
        const bool disaffected = drawDisaffection(*building);
        for (DataHero* officer : building->getWorkHero()) {
            if (officer->isMaster()) continue;
            // Officers of a promoted force gain a point and are spared the wear. The ruler himself
            // is left out of both.
            if (proud) officer->setZhong(officer->Zhong() + 1);
            else if (disaffected) wearLoyalty(*officer);
        }
    }
}

// Reaches the captives on the buildings' lists, without the draw that can spare officers.
void updateFuluZhong() {
    for (const DataBuilding* building : Datacenter::getBuildings()) {
        for (DataHero* captive : building->fululist) wearLoyalty(*captive);
    }
}

void updateDengyongDeny() {
    for (DataHero* hero : Datacenter::getHeros()) {
        hero->doDecreaseDengyongDeny();
        // A second count beside the one above; it stops at zero.
        if (hero->dy_succ_deny > 0) --hero->dy_succ_deny;
    }
}

void updateZaiyeHeroMovePerMonth() {
    for (DataHero* hero : Datacenter::getHeros()) {
        if (hero->state != HEROSTATE::ZAIYE || !DataHelper::isSucc(kWanderChance)) continue;
        DataCity* destination = DataHelper::calcZaiyeHeroMove(*hero);
        // A move to the place where he already is would only take him out and put him back.
        if (!destination || destination->sheshi == hero->sheshi) continue;
        LogicHelper::heroLeave(*hero, false, false);
        LogicHelper::heroJoin(*hero, *destination, HEROSTATE::ZAIYE);
    }
}

}  // namespace TurnLoop
