// The tutorial: a scenario on a small map of its own, whose officers its source names one by one.
#pragma once

#include <filesystem>

#include "pack/rules/legend.h"
#include "pack/scenarios/chronicle.h"
#include "state/records/story.h"

namespace pack {

// Reads content/scenarios/100.json and the folder content/scenarios/lesson.
DataStory buildLesson(const std::filesystem::path& content, const Chronicle& chronicle, const DataFix& rules,
                      const Legend& legend, Phrasebook& phrases);

}  // namespace pack
