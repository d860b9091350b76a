/*
 * Works out how far a facility sees, on which terrain it may stand and how it is written as text.
 */
#include "state/records/place_info.h"

#include <algorithm>

namespace {

constexpr int kLeastSight = 6;
constexpr unsigned kMaskBits = 32;

}  // namespace

int SheshiInfo::sight() const { return std::max(range3, kLeastSight); }

bool SheshiInfo::CanSetOnTerrain(CONST::TERRAIN terrain) const {
    const auto bit = static_cast<unsigned>(terrain);
    // The bound comes first, as a shift by 32 or more is undefined; a negative terrain turns into
    // a huge unsigned and is refused too. Mask 5 admits terrains 0 and 2.
    return bit < kMaskBits && (mask >> bit & 1) != 0;
}

std::string SheshiInfo::ToString() const { return std::to_string(id) + ":" + Name(); }
