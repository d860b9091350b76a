// Raising a computer army: its record, its leader, and how long its march will take.
#pragma once

#include <optional>

#include "state/records/army.h"

namespace AI_JUNSHI {

struct Arms {
    CONST::WEAPON land = CONST::WEAPON::JIAN;
    CONST::WEAPON water = CONST::WEAPON::ZOUKE;
};

/// An army keeps no more of these than it can hold.
struct Provisions {
    int soldier = 0;
    int gold = 0;
    int food = 0;
};

/// The army stands on the building's tile, without an order, and the building has paid for it.
DataArmy& newArmy(DataBuilding& building, const HeroList& heroes, Arms arms, Provisions provisions);
DataArmy& newTransArmy(DataBuilding& building, const HeroList& heroes, Provisions provisions,
                       const TransResource& load);
/// An army that leaves a bandit camp costs nothing.
DataArmy& newArmy(DataSheshi& camp, const HeroList& heroes, Arms arms, Provisions provisions);

/// Of the three best commanders at leisure, the one most apt for the weapon. Null when none is fit to lead.
DataHero* calc3HeroForArmy(const DataBuilding& building, CONST::WEAPON wp);

/// The turns to a neighbouring building, and along the roads that a force may use. Nothing without a way.
std::optional<int> calcMoveXunNeedFromSheshi(const DataSheshi& from, const DataSheshi& to);
std::optional<int> calcMoveXunNeed(const DataSheshi& from, const DataSheshi& to, const DataGroup* group);

}  // namespace AI_JUNSHI
