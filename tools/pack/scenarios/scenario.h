// Derives a whole scenario from its short source and the careers of the officers.
#pragma once

#include "pack/scenarios/scenario_file.h"
#include "state/records/story.h"

namespace pack {

// content/scenarios holds 1.json to 8.json.
constexpr int kScenarioCount = 8;

// It is played on the built-in map, of which it repeats only the size.
DataStory buildScenario(int id, const ScenarioFile& file, const DataFix& rules, const MapInfo& map);

ScenarioFile openScenario(int id, const std::filesystem::path& content, const Chronicle& chronicle,
                          Phrasebook& phrases);

}  // namespace pack
