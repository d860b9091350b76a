// Plays the running game without a window, in virtual time, and reports how it went.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/census.h"

namespace sim {

struct Report {
    int turns = 0;
    bool ended = false;
    int errors = 0;        // error lines in the log, and findings of the consistency checks
    int stale_caches = 0;  // of those findings, what the game keeps for quick reading that differs from it
    int forces = 0;        // active at the end
    int largest = 0;       // the cities of the largest force
    int captures = 0;
    int battles = 0;
    double ms_open = 0;  // wall time of the opening, with the scenario's script starting or reloading
    double ms_mean = 0;  // wall time a turn
    double ms_max = 0;
    double cpu_ms_mean = 0;         // processor time a turn, of every thread of the program
    std::int64_t script_steps = 0;  // the most that one call into the scenario's scripts took without waiting
    std::string digest;             // of the final state, without its clocks
    Activity activity;
    // With a census: the sizes of the game's containers when it was opened and after its last turn, and the
    // wall time of each turn.
    std::optional<Json> census_open;
    std::optional<Json> census_end;
    std::vector<double> ms_turns;

    std::string toJson() const;
};

/// The computer runs every force but `player` (0 for none), who only ends his turns; with no `player` at all,
/// the forces that the game already gives to players keep them, and only end their turns. The scenario's
/// scripts play along, and their context lasts until ScriptStep::close.
/// Writes a line for each game year to standard error, with the mean wall time of its turns.
/// With `census`, the report holds the census (sim/sizes.h).
Report play(int turns, std::optional<int> player, bool census = false);

}  // namespace sim
