// How an envoy's mission of diplomacy or intrigue turns out.
#pragma once

#include "state/records/fwd.h"

namespace DataHelper {

/// The intelligence of the ruler, or of his adviser if that is higher.
int calcCourtZhi(const DataGroup& group);

/// The relation gained by a gift.
int calcQinshanAdd(const DataHero& envoy, const DataGroup& target);
/// Whether an alliance, or a cease-fire, is accepted. Neither is left to chance.
bool calcTongmengSucc(const DataHero& envoy, const DataGroup& target, int gold);
bool calcTingzhanSucc(const DataHero& envoy, const DataGroup& target, int gold);
/// The chance that `ally` sends reinforcements against `enemy` at the request of `own`.
float calcYuanjunSucc(const DataHero& envoy, const DataBuilding& own, const DataBuilding& ally,
                      const DataBuilding& enemy, int gold);

/// Draw whether the governor rebels, the rumours take hold, or `against` is set on `target`.
bool calcQuhuSucc(const DataHero& envoy, const DataCity& city);
bool calcLiuyanSucc(const DataHero& envoy, const DataBuilding& building);
bool calcErhuSucc(const DataHero& envoy, const DataGroup& against, const DataGroup& target);

}  // namespace DataHelper
