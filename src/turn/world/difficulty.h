// Tables with an entry for each difficulty.
#pragma once

#include <array>

#include "state/records/save.h"
#include "state/store/datacenter.h"

namespace TurnLoop {

template <class T>
using ByDifficulty = std::array<T, 4>;

/// The entry for the running game; `otherwise` for a difficulty that the rules do not know.
template <class T>
T atPresentDifficulty(const ByDifficulty<T>& table, T otherwise) {
    const std::size_t index = static_cast<std::size_t>(Datacenter::curGame->setting.diff) - 1;
    return index < table.size() ? table[index] : otherwise;
}

}  // namespace TurnLoop
