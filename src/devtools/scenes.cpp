#include "devtools/scenes.h"

#include <string>
#include <vector>

namespace devtools {
namespace {

const std::vector<DevScene>& all() {
    static const std::vector<DevScene> scenes = {};
    return scenes;
}

}  // namespace

std::span<const DevScene> devScenes() { return all(); }

void registerDevScenes() {
    for (const DevScene& scene : all()) engine::registerScene(std::string(scene.name), scene.make);
}

}  // namespace devtools
