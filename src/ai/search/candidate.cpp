/*
 * Tells the commands that strike from the rest, and writes a candidate with the parts of its score
 * as one line of text.
 */
#include "ai/search/candidate.h"

#include "base/format.h"
#include "state/records/army.h"
#include "state/records/sheshi.h"

namespace AIHelper {

bool ANALYSISOBJ::isAttack() const {
    using enum CONST::L2CMD;
    return L2cmd == ATTACK_NORMAL || L2cmd == ATTACK_ARCH || L2cmd == ZHANFA;
}

std::string ANALYSISOBJ::ToString() const {
    std::string target;
    // The tag stays empty without a target; any other target must be an army or a facility.
    if (Target) target = Target.army() ? Target.army()->DebugName() : Target.sheshi()->DebugName();
    // The adjacent literals join, so the placeholder split between them reads {10}.
    return strFormat(
        "cmd={0},tag={1},v={2}(mmetric={3},dmgmetric={4},risk={5},onekill={6}),tp={7},slp={8},zf={9},ex_m={"
        "10},"
        "mul={11},path={12},count={13}",
        L2cmd, target, Metric, move_metric, damage_metric, risk_metric, oneshotkill, TargetPos.ToString(),
        SelfPos.ToString(), ZhanfaId, ex_m, mul, GridXY::PrintGridList(route.path), route.path.size());
}

}  // namespace AIHelper
