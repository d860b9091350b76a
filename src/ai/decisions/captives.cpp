/*
 * Settles an officer's fate in a fixed order: a script's answer first, then family ties, then two
 * rolls weighted by the captors' feelings, and last a default by rank. The first step that yields
 * a fate ends the matter.
 */
#include "ai/decisions/captives.h"

#include <optional>

#include "ports/script.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/seniority.h"
#include "state/records/hero.h"

namespace AIHelper {
namespace {

constexpr float kChancePerCaptor =
    0.1f;  // of release for each who likes him, of death for each who hates him

std::optional<ZHANFU_RS> scriptedFate(const HeroList& captors, const DataHero& captive) {
    const DataHero* spokesman = DataHelper::FindHighestGuanzhiOrExp(captors);
    if (!spokesman) return std::nullopt;
    const std::optional<int> answer = ports::script().Handle_CalcCaptiveResult(spokesman->id, captive.id);
    // An answer that matches none of the three fates counts as no answer.
    for (const ZHANFU_RS fate : {ZHANFU_RS::RELEASE, ZHANFU_RS::FULU, ZHANFU_RS::KILL}) {
        if (answer == static_cast<int>(fate)) return fate;
    }
    return std::nullopt;
}

}  // namespace

ZHANFU_RS armyProcZhanfu(const HeroList& captors, const DataHero& captive) {
    if (const std::optional<ZHANFU_RS> fate = scriptedFate(captors, captive)) return *fate;

    int friends = 0;
    int foes = 0;
    for (const DataHero* captor : captors) {
        // One relative among the captors settles it before any roll, whatever was counted so far.
        if (captor->familyOf(captive)) return ZHANFU_RS::FULU;
        if (captor->likeOf(captive)) ++friends;
        else if (captor->hateOf(captive)) ++foes;
    }
    // With three friends and two foes, release has a chance of 0.3, and death gets its 0.2 only if
    // release fails, about 0.14 overall.
    if (DataHelper::isSucc(kChancePerCaptor * friends)) return ZHANFU_RS::RELEASE;
    if (DataHelper::isSucc(kChancePerCaptor * foes)) return ZHANFU_RS::KILL;
    return captive.isMaster() || captive.isLeader() ? ZHANFU_RS::RELEASE : ZHANFU_RS::FULU;
}

}  // namespace AIHelper
