// Reads any bytes as a scenario's event, its conditions on the first line and its actions after it, and
// checks and plays it in a small running game. A malformed event warns; anything else is a finding.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "base/json.h"
#include "fuzz/game_process.h"
#include "support/world.h"
#include "turn/events/triggers.h"

namespace {

constexpr int kEventId = 1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    prepareGameProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    Json conditions, actions;
    try {
        conditions = Json::parse(text.substr(0, lineEnd));
        actions = Json::parse(text.substr(std::min(lineEnd + 1, text.size())));
    } catch (const std::runtime_error&) {
        return 0;
    }
    World world;
    world.addTwoRealms();
    world.addArmy(1, {6, 8}, {2});
    world.story().events.set(kEventId, {.id = kEventId,
                                        .ver = 1,
                                        .maxcount = 1,
                                        .enable = true,
                                        .conditions = std::move(conditions),
                                        .actions = std::move(actions)});
    world.start();
    world.run(EventHelper::checkAndPlay);
    return 0;
}
