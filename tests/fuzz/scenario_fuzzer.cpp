// Reads any bytes as the JSON text of a packed scenario, stored as the game stores it, and links what it
// read, as a scenario from a stranger is read. A JSON or codec error is a std::runtime_error; anything else
// is a finding.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "base/log.h"
#include "state/records/story.h"
#include "state/records/story_index.h"
#include "state/storage/encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::setConsoleLevel(Log::Level::Error);
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    try {
        const auto story = GameDB::decodeStory(GameDB::encode(json));
        story->SelfLink();
        (void)MetaDataStory(*story);
        (void)GameDB::cloneStory(*story);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
