// What duels and debates have in common.
#pragma once

#include <optional>
#include <string_view>

#include "ports/stage_side.h"
#include "state/records/const/heroes.h"
#include "state/records/fwd.h"

namespace Contest {

inline constexpr int kDraw = 0;  // the result without a winner; otherwise it is the number of his side
inline constexpr int kFullGauge = 100;

/// There is one stage at a time. A script can ask for a contest in the middle of another.
inline bool running = false;

/// Whoever alone has health left. When neither has, the challenged.
std::optional<ports::Side> checkWin(const DataHero& a, const DataHero& b);

/// The items that can be thrown before the contest begins, and the lines that go with the throw.
struct HiddenWeapons {
    CONST::ITEMATTR clumsy;
    CONST::ITEMATTR deft;
    std::string_view throwKey;
    std::string_view hitKey;
    std::string_view missKey;
};
/// The power that the target gains from the insult, hit or miss.
inline constexpr int kProvocation = 15;

using Talk = void (*)(const DataHero& speaker, std::string_view key);

/// Throws one of those that the hero carries, if he has any, and returns whether he did. Waits for the lines.
bool throwHiddenWeapon(const HiddenWeapons& kinds, const DataHero& thrower, DataHero& target, Talk talk);

}  // namespace Contest
