/*
 * Makes the list entry of a scenario from the scenario itself, and words the title that DataStory
 * shows as well.
 */
#include "state/records/story_index.h"

#include "base/translate.h"
#include "state/records/names.h"
#include "state/records/story.h"

namespace {

constexpr float kFullMarks = 5;

}  // namespace

// The counts of downloads, comments and likes keep their default of 0, while the stars start at
// full marks.
MetaDataStory::MetaDataStory(const DataStory& story)
    : sid(story.sid),
      title(story.info.title),
      ver(story.info.version),
      sy(story.info.syear),
      sm(story.info.smonth),
      author(story.info.author),
      descpt(story.info.description),
      stars(kFullMarks),
      custory(story.isCuStory()) {}

std::string MetaDataStory::ToTitleString() const {
    return Translate::StrFormat("COMMON.STORY_TITLE", sy, sm, shownOnOneLine(title));
}

std::string MetaDataStory::ToTitleStringWithVersion() const {
    // Version 3 adds " v.3".
    return ToTitleString() + " v." + std::to_string(ver);
}
