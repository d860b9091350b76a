// What a building could do in its turn, and the choice among the things that matter equally.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ai/graph/ai_building.h"

namespace AI {

struct AIACTION {
    CONST::AI_ACTION action{};
    int value = 0;
    DataSheshi* target = nullptr;               // what to attack or defend
    std::optional<CONST::SB_FANGZHEN> order{};  // the legion's, that a transport serves

    std::string ToString() const;
};

/// Groups of actions of equal value, the most valued first.
using ActionPlan = std::vector<std::vector<AIACTION>>;

/// Uses up the building's oldest request for reinforcement, if it can consider one.
ActionPlan getBuildingActionOrder(AIBuilding& ab);

/// Tries one action of each group, drawn at random, as far as the command points go. Waits.
void doActions(AIBuilding& ab, const ActionPlan& plan);

}  // namespace AI
