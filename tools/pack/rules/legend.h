// The characters that stand for the kinds of terrain in the map's text grid.
#pragma once

#include <filesystem>

#include "base/table.h"
#include "state/records/const/places.h"

namespace pack {

struct Ground {
    CONST::TERRAIN terrain{};
    bool passable = false;
    bool plot = false;  // markets and farms may be built here
};

using Legend = Table<char, Ground>;

// The symbols of terrain.csv in `folder`, and 'o' for a plot.
Legend readLegend(const std::filesystem::path& folder);

}  // namespace pack
