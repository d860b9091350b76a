/*
 * Applies a finished duel to the armies behind it. The heroes' health names the winner, his army
 * gains morale and the other loses some; then the loser's death, or else his being his army's best
 * officer, decides what follows. Either army may be absent, and the work stops at the first step
 * that would need it.
 */
#include "rules/effects/duel_result.h"

#include <algorithm>

#include "combat/duel/pk_param.h"
#include "combat/stratagems/disorder.h"
#include "ports/effects.h"
#include "rules/effects/army_death.h"
#include "rules/effects/notices.h"
#include "rules/effects/succession.h"
#include "setup/history.h"
#include "state/records/army.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"

namespace LogicHelper {
namespace {

void changeMorale(DataArmy& army, int change) {
    army.setQili(army.qili + change);
    ports::effects().playFlyNumber(army.cxy, change, CONST::FLYNUMBERTYPE::QILI, true);
}

void cheer(DataArmy& winners) {
    // Capped at the room left: at 95 of 100, a bonus of 10 would give 5.
    const int gain = std::min(winners.MaxQili() - winners.qili, Cfg::PK::WIN_ADD_QILI);
    if (gain > 0) changeMorale(winners, gain);
}

void dishearten(DataArmy& losers) {
    const int loss = std::min(losers.qili, Cfg::PK::LOST_MINUS_QILI);
    if (loss > 0) changeMorale(losers, -loss);
}

// The event or script that killed him may have taken him out of his army and his force already.
void mourn(DataHero& fallen, DataArmy& losers, DataArmy& winners) {
    // Read first and kept for onDead, because his death may clear them.
    DataSubGroup* legion = fallen.subgroup;
    const DataHero* ruler = fallen.group ? fallen.group->master : nullptr;

    // The first in the list commands, and an army left with no officers falls in the same way.
    if (losers.herolist.empty() || losers.herolist.front() == &fallen) {
        doArmyDead(losers, &winners);
        heroDead(fallen);
    } else {
        if (isPlayerForce(fallen.group))
            Datacenter::AddHistoryRecord(HistoryRecordType::HERO_DEAD_BY_BATTLE, {fallen.Name()});
        heroDead(fallen);
        losers.setSoldier(losers.soldier);  // the others may not lead as many
    }
    onDead(legion, ruler);
}

}  // namespace

void procPkRs(const PkParam& duel) {
    const bool challengerWon = duel.source_hero->hp > 0;
    // Both alive or both dead means no winner, and nothing changes.
    if (challengerWon == (duel.dest_hero->hp > 0)) return;

    DataArmy* winners = challengerWon ? duel.source_army : duel.dest_army;
    DataArmy* losers = challengerWon ? duel.dest_army : duel.source_army;
    DataHero& loser = challengerWon ? *duel.dest_hero : *duel.source_hero;
    if (!winners) return;
    cheer(*winners);
    if (!losers || losers->removed()) return;
    dishearten(*losers);

    // Death is tested first, so a fallen best officer causes no disorder; one who is best in both
    // respects brings only applyWeibao.
    if (loser.isDead()) mourn(loser, *losers, *winners);
    else if (&loser == losers->bestHeroWu) BattleHelper::applyWeibao(*winners, *losers);
    else if (&loser == losers->bestHeroTong) BattleHelper::applyRaoluan(*winners, *losers);
}

}  // namespace LogicHelper
