/*
 * Maps scene names to the factories that construct them.
 */
#include "engine/app/scene.h"

#include <map>
#include <stdexcept>

namespace engine {
namespace {

std::map<std::string, SceneFactory>& factories() {
    // Created on first use, so scenes can register during static initialisation in any order.
    static std::map<std::string, SceneFactory> all;
    return all;
}

}  // namespace

// Registering a name again replaces its factory.
void registerScene(const std::string& name, SceneFactory factory) { factories()[name] = std::move(factory); }

SceneFactory sceneFactory(const std::string& name) {
    const auto found = factories().find(name);
    if (found == factories().end()) throw std::invalid_argument("no scene named " + name);
    return found->second;
}

}  // namespace engine
