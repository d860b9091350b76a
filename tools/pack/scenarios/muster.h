// Works out from the careers where every officer stands when a scenario begins.
#pragma once

#include "pack/scenarios/plan.h"

namespace pack {

struct Standing {
    CONST::HEROSTATE state = CONST::HEROSTATE::DEAD;
    int force = 0;
    int city = 0;  // 0 for a bandit, who lives in the hills

    bool isAbout() const {
        return state != CONST::HEROSTATE::DEAD && state != CONST::HEROSTATE::WEIDENGCHANG;
    }
};

// By officer id, in the roster's order.
using Muster = Table<int, Standing>;

Muster musterOfficers(const Plan& plan, const ScenarioFile& file);

// The members of a force, the best commanders first.
std::vector<const Officer*> membersOf(int force, const Muster& muster, const Roster& roster);
int countServingIn(int city, const Muster& muster);

}  // namespace pack
