/*
 * Builds a task and words it on one line. createTask looks the force up by its id, and leaves
 * heroidlist, herolist and append empty for the caller to fill.
 */
#include "state/records/task.h"

#include "base/format.h"
#include "state/store/lookups.h"

DataTask DataTask::createTask(int id, int groupid, CONST::TASKTYPE type, int targetid, int pre_xuns,
                              int after_xuns) {
    DataTask task;
    task.id = id;
    task.groupid = groupid;
    task.group = Datacenter::getGroup(groupid);
    task.type = type;
    task.targetid = targetid;
    task.pre_xuns = pre_xuns;
    task.after_xuns = after_xuns;
    return task;
}

std::string DataTask::ToString() const {
    return strFormat("id={0},type={1},targetid={2},groupid={3}", id, type, targetid, groupid);
}
