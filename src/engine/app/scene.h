// One screen of the application, such as a menu or the map, and the names by which scenes are loaded.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace engine {

/// A scene builds its nodes and widgets in its constructor and does its waiting in `start`. When it is left,
/// its tasks are cancelled and its nodes destroyed, both before its destructor runs.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    Node& root() const { return *m_root; }

    /// Runs as a task of `tasks::scene()`.
    virtual void start() {}

private:
    NodePtr m_root = Node::create("scene");
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

void registerScene(const std::string& name, SceneFactory factory);

template <class T>
void registerScene(const std::string& name) {
    registerScene(name, [] { return std::make_unique<T>(); });
}

/// Throws std::invalid_argument for an unknown name.
SceneFactory sceneFactory(const std::string& name);

}  // namespace engine
