/*
 * Decides attempts to win over an officer and carries out their consequences. `tryDengyong`
 * bundles the people involved into an `Attempt`, rolls, and hands it to `succeed` or `fail`. On
 * success a commander brings his whole army through `armyWork`, while anybody else changes sides
 * alone through `doDengyongOk`. The old force takes offence at the attempt itself and once more if
 * it succeeds. `armyWork` can also be called directly, without a recruiter.
 */
#include "rules/effects/recruiting.h"

#include "ai/decisions/homecoming.h"
#include "base/log.h"
#include "ports/effects.h"
#include "ports/sound.h"
#include "rules/effects/army_death.h"
#include "rules/effects/growth.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/effects/personnel.h"
#include "rules/effects/relations.h"
#include "rules/effects/vacancy.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/recruitment.h"
#include "setup/history.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"
#include "turn/tasks/journeys.h"

namespace LogicHelper {
namespace {

constexpr int kLoyaltyOfTheDiscovered = 20;

// Holds references to the people, so their fields show the state of the moment, but keeps the old
// force as it was at the start. That is what lets `offend` name the wronged force after the target
// has changed sides.
struct Attempt {
    DataBuilding& building;
    DataHero& recruiter;
    DataHero& target;
    DataGroup* oldForce;  // null for a free hero
    bool afterSearch;
};

void offend(const Attempt& attempt, int amount) {
    if (attempt.oldForce) RelationChange(attempt.recruiter.groupid, attempt.oldForce->id, -amount);
}

void report(const Attempt& attempt, EFFECT sound, std::string_view key) {
    if (!isPlayerLegion1(attempt.recruiter.subgroup)) return;
    ports::sound().PlayEF(sound);
    say(attempt.recruiter, key, attempt.target.NameUI());
}

void list(const Attempt& attempt, std::string_view key) {
    const auto& [building, recruiter, target, oldForce, afterSearch] = attempt;
    if (isPlayerLegion1(recruiter.subgroup) || isPlayerLegion1(target.subgroup))
        MsgListAdd(recruiter.subgroup, Translate::StrFormat(key, recruiter.NameUI(), target.NameUI()));
}

// The first in the list commands the army. A deputy, or a hero without an army, leaves on his own
// and the army stays with its force.
void bringOver(const Attempt& attempt) {
    DataArmy* army = attempt.target.curarmy;
    if (army && army->herolist.front() == &attempt.target)
        return armyWork(*army, attempt.building, &attempt.recruiter);

    doDengyongOk(attempt.building, attempt.recruiter, attempt.target);
}

void succeed(const Attempt& attempt) {
    const auto& [building, recruiter, target, oldForce, afterSearch] = attempt;
    AddExp(recruiter, oldForce ? Cfg::Exp::DENGYONG_OTHER : Cfg::Exp::DENGYONG_ZAIYE);
    markDirty(oldForce);
    markDirty(building.group);
    report(attempt, EFFECT::SUCESS, "MSG.0_RECRUIT_SUCC");
    // Logged before the move, while the target's group id is still the old one.
    Log::info("dengyong {0} from group:{1} to sheshi:{2}", target.Name(), target.groupid,
              building.sheshi->id);

    bringOver(attempt);
    // Must follow `bringOver`, because `doDengyongOk` sets the loyalty afresh and would wipe out
    // the bonus.
    if (afterSearch) target.setZhong(target.zhong + kLoyaltyOfTheDiscovered);
    list(attempt, "MSGLIST.DENGYONG_SUCC");
    offend(attempt, Cfg::RELATION::DEC_BY_DENGYONG_SUCC);
}

void fail(const Attempt& attempt) {
    const auto& [building, recruiter, target, oldForce, afterSearch] = attempt;
    report(attempt, EFFECT::FAILD, "MSG.RECRUIT_FAIL");
    // A recruiter in service who is away from his own building is sent back there from wherever he
    // stands.
    if (recruiter.isWork() && !recruiter.isCurInSourceSheshi())
        TaskHelper::startMoveTask(*whereaboutsOf(recruiter), *homeOf(recruiter), {&recruiter},
                                  recruiter.groupid);
    // Only a refusal straight after being found is held against this force.
    if (afterSearch) target.setDengyongDeny(building.groupid);
    list(attempt, "MSGLIST.DENGYONG_FAIL");
}

// He is back in his own force's service, in `home` or still in `cur`.
void restore(DataHero& captive, DataBuilding& home, MapObject cur = {}) {
    // The last argument is true only when the captive ends up in another legion than before.
    heroLeave(captive, false, captive.subgroup != home.subgroup);
    heroJoin(captive, home, servingStateOf(captive), cur);
}

// Goes to the building chosen for his return; if there is none, he becomes a free hero in the
// area's city.
void returnToAlly(DataHero& captive, DataCity& area) {
    if (DataBuilding* home = AIHelper::selectBackBuilding(captive, area.id)) return restore(captive, *home);
    heroLeave(captive, true, true);
    heroJoin(captive, area, CONST::HEROSTATE::ZAIYE);
}

}  // namespace

bool hasDengyongTask(int groupid, int heroid) {
    return Datacenter::hasTask(
        [=](const DataTask& task) { return task.groupid == groupid && task.targetid == heroid; });
}

bool tryDengyong(DataBuilding& building, DataHero& recruiter, DataHero& target, bool afterSearch) {
    const Attempt attempt{building, recruiter, target, target.group, afterSearch};
    recruiter.acted = true;
    // Taken before `offend` lowers the relation, so the attempt cannot spoil its own chance.
    const float rate = DataHelper::calcDengyongRate(recruiter, target);
    offend(attempt, Cfg::RELATION::DEC_BY_DENGYONG);

    const bool agrees = DataHelper::isSucc(rate);
    if (agrees) succeed(attempt);
    else fail(attempt);
    return agrees;
}

// Order matters throughout: the vacancy, the area and the officers are read from the army while it
// is intact, everybody is moved out, and only then is it removed and the vacancy filled.
void armyWork(DataArmy& army, DataBuilding& building, DataHero* recruiter) {
    if (army.removed()) return;
    Log::info("army:{0} now work for {1}", army.DebugName(), building.DebugName());
    if (isPlayerForce(building.group))
        Datacenter::AddHistoryRecord(HistoryRecordType::HERO_GET_BY_ARMY, {army.Name()});

    const Vacancy vacancy{.legion = army.subgroup, .ruler = army.group->master};
    DataCity& area = areaOf(army);
    // A copy, as officers drop out of the army during the loop. It also grows into the list of all
    // who make the journey.
    HeroList travellers = army.herolist;
    for (DataHero* officer : travellers) {
        heroLeave(*officer, true, true);
        heroJoin(*officer, building, CONST::HEROSTATE::YIBAN, area.sheshi);
        officer->dy_succ_deny = Cfg::HERO::DENGYONG_SUCC_DENY_XUNS;
    }
    // Joins after the loop, because he only rides along and does not change sides.
    if (recruiter) travellers.push_back(recruiter);

    // Captives are judged by their relation to the new force, not to the one the army served. Its
    // own men are freed and travel along, allies are sent back, and all others are left to the
    // army's removal.
    for (DataHero* captive : HeroList(army.fululist)) {
        const CONST::GROUPRELATION side = DataHelper::getGroupRelation(building.groupid, captive->groupid);
        if (side == CONST::GROUPRELATION::ALLIED) returnToAlly(*captive, area);
        if (side != CONST::GROUPRELATION::SAME_SIDE) continue;
        restore(*captive, building, area.sheshi);
        travellers.push_back(captive);
    }
    TaskHelper::startMoveTask(area, building, travellers, building.groupid);

    // Played while the army still exists.
    ports::effects().playArmyDead(army);
    removeArmy(army);
    fillVacancy(vacancy);
}

}  // namespace LogicHelper
