// Reads content/rules into the rule database, and refuses values that the game's formulas cannot work with.
#pragma once

#include <filesystem>

#include "pack/phrasebook.h"
#include "state/records/fix.h"

namespace pack {

// All but the provinces, the regions and the items, which come with the map and the officers.
DataFix readRules(const std::filesystem::path& folder, Phrasebook& phrases);

// Weapons, tactics and formations.
void readWarRules(DataFix& fix, const std::filesystem::path& folder, Phrasebook& phrases);
// Terrain, and the facilities that stand on it.
void readGroundRules(DataFix& fix, const std::filesystem::path& folder, Phrasebook& phrases);
// Skills, technologies, posts, ranks and debate cards.
void readCourtRules(DataFix& fix, const std::filesystem::path& folder, Phrasebook& phrases);
AIMetric readAiWeights(const std::filesystem::path& file);
void readAiReserves(AICfg& cfg, const std::filesystem::path& file);

}  // namespace pack
