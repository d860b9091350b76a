// What a scenario's source lays down by hand: the date, the forces and their cities. The rest is derived.
#pragma once

#include <string>
#include <vector>

#include "pack/scenarios/scenario_file.h"

namespace pack {

struct ForcePlan {
    int id = 0;
    std::string key;
    std::vector<int> houses;  // its own, and those whose officers it takes in
    const Officer* ruler = nullptr;
    std::vector<int> cities;   // the capital first
    Table<int, int> postings;  // officer to city, whatever his career says
    std::string stateName;     // empty when it goes by its ruler's name
    CONST::JUEWEI rank{};
    std::vector<CONST::TECHID> technologies;
    int difficulty = 0;
    int level = 1;     // how much help the computer gets when it plays the force
    int troops = 100;  // its garrisons, in percent of the usual
    int arsenal = 0;   // the city to which the computer sends its spare men and arms, if any
    std::string about;
};

struct Plan {
    int year = 0;
    int month = 0;
    int careersYear = 0;    // careers and treasures are read as they stood at the end of this year
    bool timeless = false;  // everyone is alive and in his prime
    std::vector<int> dead;  // officers who die in the starting year, but before the start
    std::vector<ForcePlan> forces;

    // Each gives null when there is none.
    const ForcePlan* forceOfHouse(int house) const;
    const ForcePlan* ownerOf(int city) const;
    // A city of another force lies next to it.
    bool isFront(const Place& city) const;
};

Plan readPlan(const ScenarioFile& file);

}  // namespace pack
