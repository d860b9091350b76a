// What a building earns, what it costs to keep, and what is really collected.
#pragma once

#include "state/records/fwd.h"

struct GoldFood {
    int gold = 0;
    int food = 0;

    friend bool operator==(GoldFood, GoldFood) = default;
};

namespace DataHelper {

/// A gate or harbour earns a share of its city's stored income, so cities must be refreshed first.
GoldFood calcGoldFoodIncome(const DataBuilding& building);
/// Officers' pay and soldiers' rations.
GoldFood calcGoldFoodOutcome(const DataBuilding& building);

/// The building's stored income after bandits, harvests and the computer's advantage.
int calcActGoldIncome(const DataBuilding& building);
int calcActFoodIncome(const DataBuilding& building);

/// Whether a bandit camp stands in the area.
bool isAreaHasRobber(int cityid);
/// Whether the force owns a bandit camp.
bool isRobberAppear(const DataGroup& group);

}  // namespace DataHelper
