/*
 * Keeps one table of the developers' scenes, which serves both the listing and the registration,
 * so a new row appears in both. Each row holds a factory, and its scene is made only when that
 * factory is called.
 */
#include "devtools/scenes.h"

#include <string>
#include <vector>

#include "devtools/dev_scenes.h"
#include "devtools/domestic_old_scene.h"
#include "devtools/shadow_baker.h"

namespace devtools {
namespace {

const std::vector<DevScene>& all() {
    // Built at the first call and kept until the program ends, so the span that devScenes gives
    // out stays valid.
    static const std::vector<DevScene> scenes = {
        {"domestic_old", "the older development panel, on a city of the harness's force",
         [] { return std::make_unique<OldDomesticScene>(); }},
        {"shadow_bake", "bakes the ground shadows of the built-in models into the resources",
         [] { return std::make_unique<SceneCombine>(); }},
        {"heads", "a wall of the portraits of the first resource pack, filled in random order",
         [] { return std::make_unique<SceneShow>(); }},
        {"terrain", "a grid mesh of 200 by 200 cells raised by a height map of noise",
         [] { return std::make_unique<SceneTerrain>(); }},
        {"story_socket", "tests a story server on this machine's socket, then asks it for two scenarios",
         [] { return std::make_unique<SceneTest>(); }},
        {"threads", "fifty slow items of work on the worker threads, stopped after the 25th",
         [] { return std::make_unique<testMultiThreading>(); }},
    };
    return scenes;
}

}  // namespace

std::span<const DevScene> devScenes() { return all(); }

void registerDevScenes() {
    // The name is copied into a string for the registry; the factory is the row's own.
    for (const DevScene& scene : all()) engine::registerScene(std::string(scene.name), scene.make);
}

}  // namespace devtools
