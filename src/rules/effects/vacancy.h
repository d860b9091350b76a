// The gap that a hero leaves when he changes sides. Note it before he goes, and fill it afterwards.
#pragma once

#include "state/records/fwd.h"

namespace LogicHelper {

struct Vacancy {
    DataArmy* army = nullptr;
    DataSubGroup* legion = nullptr;
    const DataHero* ruler = nullptr;
};

Vacancy vacancyOf(const DataHero& hero);

/// His army does without him, and his legion and force get a leader and a ruler where they now lack one.
/// Waits, and may end the game.
void fillVacancy(const Vacancy& vacancy);

}  // namespace LogicHelper
