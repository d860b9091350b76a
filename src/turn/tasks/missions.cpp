/*
 * Carries out an agent's errand once his time is up. Each handler releases him from the task and
 * looks up afresh what the task names; recruiting and the two schemes against a building then
 * compare it with what append recorded at departure. The handlers still read the task after
 * releaseEnvoy, so releasing must leave its fields intact.
 */
#include "turn/tasks/missions.h"

#include "base/log.h"
#include "ports/sound.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/intrigues.h"
#include "rules/effects/notices.h"
#include "rules/effects/recruiting.h"
#include "rules/formulas/missions.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/hero_place.h"
#include "state/store/lookups.h"
#include "turn/tasks/arrivals.h"
#include "turn/tasks/crew.h"
#include "turn/tasks/envoys.h"

namespace TaskHelper {
namespace {

void callOff(const DataHero& agent) { LogicHelper::say(agent, "TALK.TASK_CANCEL"); }

// The target must still be at the place recorded at departure. He also fails the test if he has
// become a ruler or joined the recruiter's own force meanwhile.
bool canBeApproached(const DataHero& target, const DataHero& recruiter, int expectedPlace) {
    return target.curid == expectedPlace && target.isWork() && !target.isMaster() &&
           target.groupid != recruiter.groupid;
}

// The way home starts from the building at the target's recorded place. If there is none, the
// recruiter is put straight back into his own sheshi without a journey.
void returnEmptyHanded(DataHero& recruiter, int place) {
    callOff(recruiter);
    ports::sound().PlayEF(EFFECT::FAILD);
    if (DataBuilding* from = Datacenter::getSheshiBuilding(Datacenter::getSheshiIdFromCurId(place))) {
        sendHome(recruiter, from, recruiter.groupid);
    } else if (recruiter.sheshi) {
        Log::warning("{0} direct back to sheshi:{1}", recruiter.DebugName(), recruiter.sheshi->DebugName());
        Datacenter::setHeroCurInSheshi(recruiter, recruiter.sheshi);
    }
}

// The group is tested as well as the id, so a building that has lost its owner does not match.
bool hasSameOwner(const DataBuilding* building, const DataTask& task) {
    return building && building->group && building->groupid == task.append.toInt();
}

}  // namespace

void doTaskDengyong(DataTask& task) {
    DataHero& recruiter = releaseEnvoy(task);
    DataBuilding* home = LogicHelper::homeOf(recruiter);
    DataHero* target = Datacenter::getHero(task.targetid);
    const int place = task.append.toInt();
    if (home && target && canBeApproached(*target, recruiter, place))
        LogicHelper::tryDengyong(*home, recruiter, *target, false);
    else returnEmptyHanded(recruiter, place);
}

// Setting one force against another never comes off: the envoy spends his points and his time, and nothing
// else.
void doJLErhu(DataTask& task) {
    DataHero& agent = releaseEnvoy(task);
    callOff(agent);
    sendHome(agent, courtOf(Datacenter::getGroup(task.targetid)), task.groupid);
}

void doJLQuhu(DataTask& task) {
    DataHero& agent = releaseEnvoy(task);
    DataCity* city = Datacenter::getCity(task.targetid);
    // The chance is worked out on arrival, from the agent and the city as they are then.
    if (hasSameOwner(city, task)) LogicHelper::doQuhu(agent, *city, DataHelper::calcQuhuSucc(agent, *city));
    else callOff(agent);
    // The city may be null here if the lookup failed, so sendHome has to cope with that.
    sendHome(agent, city, task.groupid);
}

void doJLLiuyan(DataTask& task) {
    DataHero& agent = releaseEnvoy(task);
    DataBuilding* building = Datacenter::getSheshiBuilding(task.targetid);
    if (hasSameOwner(building, task))
        LogicHelper::doLiuyan(agent, *building, DataHelper::calcLiuyanSucc(agent, *building));
    else callOff(agent);
    sendHome(agent, building, task.groupid);
}

}  // namespace TaskHelper
