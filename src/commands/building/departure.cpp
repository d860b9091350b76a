/*
 * Plays the sound of a horse, then lets the officer speak, with a separate line for a master.
 */
#include "commands/building/departure.h"

#include "ports/sound.h"
#include "rules/effects/notices.h"
#include "state/records/hero.h"

namespace BuildingCmd {

void taskStartTalk(const DataHero& hero) {
    ports::sound().PlaySC(STRATEGY_COMMON::HORSE_STEP);
    LogicHelper::say(hero, hero.isMaster() ? "TALK.TASK_START_MASTER" : "TALK.TASK_START");
}

}  // namespace BuildingCmd
