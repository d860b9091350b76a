// The developers' own scenes: tools and experiments that `meridox-dev --scene NAME` opens.
#pragma once

#include <span>
#include <string_view>

#include "engine/app/scene.h"

namespace devtools {

struct DevScene {
    std::string_view name;
    std::string_view what;
    engine::SceneFactory make;
};

std::span<const DevScene> devScenes();

/// Names them all among the application's scenes.
void registerDevScenes();

}  // namespace devtools
