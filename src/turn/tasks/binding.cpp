/*
 * Maintains the link between heroes and tasks, which is stored on both sides: the hero points to
 * his task, and the task lists him by pointer and by id. Joining and leaving must change all three
 * together. dismissTask undoes the links first, then frees the workplace or research slot, then
 * removes the task.
 */
#include "turn/tasks/binding.h"

#include "setup/lifecycle/tasks.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/lookups.h"

namespace TaskHelper {
namespace {

void vacate(int sheshiid, const DataTask& task) {
    DataSheshi* workplace = Datacenter::getSheshi(sheshiid);
    // The workplace is cleared only if it still points to this task, so ending an old task cannot
    // cut off a newer one there.
    if (workplace && workplace->assoTask == &task) workplace->assoTask = nullptr;
}

void releaseWhatItOccupies(const DataTask& task) {
    if (task.type == CONST::TASKTYPE::DEV) vacate(task.targetid, task);
    // For this type targetid is the weapon; the workshop's id is in append.
    if (task.type == CONST::TASKTYPE::SHENGCHANBINGZHUANG) vacate(task.append.toInt(), task);
    if (task.type == CONST::TASKTYPE::RESEARCH_TECH) {
        if (DataGroup* group = Datacenter::getGroup(task.groupid))
            group->curReaserchTechId = CONST::TECHID::INVALID;
    }
}

}  // namespace

void heroJoinTask(DataHero& hero, DataTask& task) {
    hero.task = &task;
    task.herolist.push_back(&hero);
    task.heroidlist.push_back(hero.id);
}

bool heroLeaveTask(DataHero& hero, DataTask& task) {
    hero.task = nullptr;
    std::erase(task.herolist, &hero);
    return std::erase(task.heroidlist, hero.id) > 0;
}

void dismissTask(DataTask& task) {
    // A second dismissal does nothing. Whoever needs the crew afterwards must copy the list
    // beforehand, because the loop below empties it.
    if (task.removed()) return;
    while (!task.herolist.empty()) heroLeaveTask(*task.herolist.front(), task);
    releaseWhatItOccupies(task);
    Datacenter::removeTask(task);
}

}  // namespace TaskHelper
