// Finding, taking on, rewarding and dismissing officers.
#pragma once

#include "state/records/fwd.h"

/// At most one of the two is set.
struct SearchFind {
    DataHero* hero = nullptr;
    DataItem* item = nullptr;
};

namespace LogicHelper {

/// The undiscovered hero whom the searcher's charm would bring out, or null.
DataHero* preSousuo(const DataBuilding& building, const DataHero& searcher);
/// A hero who is found becomes a free hero. An item is only named: the caller hands it over.
SearchFind doSousuo(DataBuilding& building, DataHero& searcher);

/// The target has agreed to serve. From elsewhere he sets out for the building, and the recruiter with him.
/// Waits when his old force has to replace him as a leader.
void doDengyongOk(DataBuilding& building, DataHero& recruiter, DataHero& target);
/// Gold for loyalty.
void doBaojiang(DataBuilding& building, DataHero& hero);
/// The command points that it costs to bestow or confiscate an item.
void doShouyumoshou(DataCity& city);
void doSetJunshi(DataGroup& group, DataHero* hero);
/// Exile.
void doLiufang(DataGroup& group, HeroList heroes);

}  // namespace LogicHelper
