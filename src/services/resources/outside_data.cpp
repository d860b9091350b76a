#include "services/resources/outside_data.h"

#include "base/files.h"
#include "base/platform.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"

namespace OutsideData {

std::optional<std::string> readDataFile(std::string_view name) {
    const std::optional<Files::Path> path = Files::resolve(Platform::dataDir(), name);
    if (!path || !Files::isFile(*path)) return std::nullopt;
    return decodeOrWarn(name, [&] { return Files::read(*path); });
}

int scenarioStamp() { return Datacenter::curGame && Datacenter::curGame->story ? Datacenter::curGame->story->uid : 0; }

}  // namespace OutsideData
