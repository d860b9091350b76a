// When an envoy may force a debate, who answers him, and how much a card hurts.
#pragma once

#include "state/records/const/armies.h"
#include "state/records/const/heroes.h"
#include "state/records/fwd.h"

namespace DataHelper {

/// Draws whether the envoy may.
bool calcShezhanRate(const DataHero& envoy, const DataGroup& target);
/// The ruler, or his adviser if that one is cleverer and at leisure.
DataHero* calcDestShezhanHero(const DataGroup& target);
/// The cleverest officer at leisure there, or null.
DataHero* calcDestShezhanHero(const DataBuilding& target);

bool szCardSameAstitle(CONST::HEROTALK topic, CONST::SZ_CARD_ID card);
/// Draws the damage. Only that of DAHE can exceed the listener's health.
int calcSzDamage(const DataHero& speaker, const DataHero& listener, CONST::SZ_CARD_ID card,
                 CONST::HEROTALK topic, float factor);

}  // namespace DataHelper
