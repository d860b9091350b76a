/*
 * Creates and removes officers' tasks. Removal takes two steps: `removeTask` takes the task out of
 * the table and frees its officers at once, but parks its id in `m_task_deletinglist`, and
 * `flushTask` empties that list.
 */
#include "setup/lifecycle/tasks.h"

#include "base/dbg.h"
#include "base/lists.h"
#include "setup/lifecycle/free_ids.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"

namespace Datacenter {
namespace {

void release(DataHero& hero, const DataTask& task) {
    if (hero.task && hero.task != &task)
        Log::error("h.task.id not equal task to remove:{0}->{1}", hero.task->id, task.id);
    hero.task = nullptr;
}

}  // namespace

DataTask& newTask(CONST::TASKTYPE type, int groupid, int targetid, int prexuns, int afterxuns) {
    const int id = genTaskId();
    Dbg::TaskLog("create task:{0},type:{1},group:{2},target:{3},prexun:{4},afterxun:{5}", id, type, groupid,
                 targetid, prexuns, afterxuns);
    return curGame->tasks.add(id, DataTask::createTask(id, groupid, type, targetid, prexuns, afterxuns));
}

void removeTask(DataTask& task) {
    if (task.removed()) return;
    curGame->tasks.remove(task.id);
    // Officers are looked up by id, so those who no longer exist are skipped.
    for (const int heroid : task.heroidlist) {
        if (DataHero* hero = getHero(heroid)) release(*hero, task);
    }
    Dbg::TaskLog("set task deleting:{0}", task.id);
    curGame->m_task_deletinglist.push_back(task.id);
    task.isDeleting = true;
}

void flushTask() {
    for (const int id : curGame->m_task_deletinglist) Dbg::TaskLog("really remove task:{0}", id);
    curGame->m_task_deletinglist.clear();
}

int genTaskId() {
    // A parked id counts as taken: with tasks 1 to 3 and 2 just removed, the next task gets 4, and
    // 2 is free again after `flushTask`.
    return lowestFreeId(
        1, [](int id) { return curGame->tasks.contains(id) || contains(curGame->m_task_deletinglist, id); });
}

}  // namespace Datacenter
