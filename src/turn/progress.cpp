/*
 * Keeps two counters for the computer's part of the turn and turns them into the share shown on
 * the progress bar. startLegionProgress must come first, as it resets both; each
 * advanceLegionProgress then adds one and redraws.
 */
#include "turn/progress.h"

#include "base/lists.h"
#include "base/translate.h"
#include "ports/hud.h"
#include "state/records/group.h"
#include "state/store/lookups.h"

namespace TurnLoop {
namespace {

int legionsToPlay = 0;
int legionsPlayed = 0;

void showLegionProgress() {
    // After 3 of 12 legions the bar stands at 0.25. With no legions at all the test fails and the
    // bar is full, which also avoids dividing zero by zero.
    const float done = legionsPlayed < legionsToPlay ? 1.0f * legionsPlayed / legionsToPlay : 1.0f;
    ports::hud().setTurnProgress(TURN_PHARSE::AI_SB_TURN, done);
}

}  // namespace

void showCurGroupTurn(const DataGroup& group) {
    ports::hud().busyToast(Translate::StrFormat("COMMON.GROUP_TURN", group.NameUI()));
}

void startLegionProgress() {
    legionsToPlay = legionsPlayed = 0;
    for (const DataGroup* group : Datacenter::getGroups()) legionsToPlay += countOf(group->subgroups);
    showLegionProgress();
}

void advanceLegionProgress() {
    if (legionsPlayed >= legionsToPlay) return;  // bandits, and the player's own legions, are not counted
    ++legionsPlayed;
    showLegionProgress();
}

}  // namespace TurnLoop
