/*
 * Puts a crew on a task and takes a single envoy off one, leaving the links themselves to
 * heroJoinTask and dismissTask.
 */
#include "turn/tasks/crew.h"

#include "state/records/hero.h"
#include "state/records/task.h"
#include "turn/tasks/binding.h"

namespace TaskHelper {

void assign(DataTask& task, const HeroList& heroes) {
    for (DataHero* hero : heroes) {
        heroJoinTask(*hero, task);
        hero->acted = true;
    }
}

DataHero& releaseEnvoy(DataTask& task) {
    // Taken before the dismissal, which empties the list; the task must have at least one hero.
    DataHero& envoy = *task.herolist.front();
    dismissTask(task);
    return envoy;
}

}  // namespace TaskHelper
