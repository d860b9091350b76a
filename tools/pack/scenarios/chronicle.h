// Everything that scenarios are derived from: places, houses, officers and treasures.
#pragma once

#include <filesystem>
#include <vector>

#include "pack/officers/treasures.h"
#include "state/records/fix.h"

namespace pack {

struct Chronicle {
    Places places;
    Houses houses;
    Roster roster;
    std::vector<Treasure> treasures;

    // The items of the rule database.
    Table<int, ItemInfo> itemRules() const;
    // The book of biographies.
    FixLegends legends() const;
};

// `content` is the folder of all sources.
Chronicle readChronicle(const std::filesystem::path& content, Places places, Phrasebook& phrases);

}  // namespace pack
