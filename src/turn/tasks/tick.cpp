/*
 * Moves the tasks on by one turn: doTask counts each down, and complete passes it to the handler
 * for its type when the count is at 0. Handlers may end or create tasks during the walk, so
 * removed ones are skipped and flushTask waits until the walk is over.
 */
#include "turn/tasks/tick.h"

#include "base/dbg.h"
#include "rules/effects/ending.h"
#include "setup/lifecycle/tasks.h"
#include "state/records/task.h"
#include "state/store/lookups.h"
#include "turn/tasks/arrivals.h"
#include "turn/tasks/binding.h"
#include "turn/tasks/diplomacy.h"
#include "turn/tasks/domestic.h"
#include "turn/tasks/missions.h"

namespace TaskHelper {
namespace {

using CONST::TASKTYPE;

// A new task type needs its case here, or nothing happens when its time is up.
void complete(DataTask& task) {
    switch (task.type) {
        case TASKTYPE::DEV: return doTaskDev(task);
        case TASKTYPE::DENGYONG: return doTaskDengyong(task);
        case TASKTYPE::MOVE: return doTaskMove(task);
        case TASKTYPE::RESEARCH_TECH: return doTaskTechResearch(task);
        case TASKTYPE::SHENGCHANBINGZHUANG: return doTaskBingzhuangWp(task);
        case TASKTYPE::WJ_QINSHAN: return doQinshan(task);
        case TASKTYPE::WJ_TINGZHAN: return doTingzhan(task);
        case TASKTYPE::WJ_TONGMENG: return doTongmeng(task);
        case TASKTYPE::JL_ERHU: return doJLErhu(task);
        case TASKTYPE::JL_QUHU: return doJLQuhu(task);
        case TASKTYPE::JL_LIUYAN: return doJLLiuyan(task);
        case TASKTYPE::WJ_YUANJUN: return doWJYuanjun(task);
    }
}

}  // namespace

void doTasks() {
    recallStranded();
    for (DataTask* task : Datacenter::getTasks()) {
        // Tested afresh for each task, as an earlier one may have removed it or ended the game.
        if (!task->removed() && !LogicHelper::GameEnd) doTask(*task);
    }
    Datacenter::flushTask();
}

void doTask(DataTask& task) {
    if (task.herolist.empty()) {
        Log::warning("task err:id={0},group={1},type={2},with 0 hero", task.id, task.groupid, task.type);
        return dismissTask(task);
    }
    // A count of 3 completes in the third call, and counts of 1 and 0 both in the first. A task
    // left in place at 0 is completed again in each later call.
    if (task.pre_xuns > 0) --task.pre_xuns;
    if (task.pre_xuns == 0) {
        Dbg::TaskLog("do task id={0},type={1}", task.id, task.type);
        complete(task);
    } else {
        Dbg::TaskLog("on task id={0},type={1}", task.id, task.type);
        if (task.type == TASKTYPE::MOVE) onTaskMove(task);
    }
}

}  // namespace TaskHelper
