// The game as a program: everything that outlives the scenes.
#pragma once

#include <memory>

#include "services/release/crash_reporter.h"

/// Made once there is an engine::App, and ended before that is. It answers the ports that belong to no scene,
/// and knows all the scenes by name.
class Application {
public:
    explicit Application(std::unique_ptr<CrashReporter> reporter = std::make_unique<CrashReporter>());
    /// Closes the scene and ends every task, since they use what it holds.
    ~Application();

    /// Loads the first scene.
    void start();

private:
    struct Parts;

    std::unique_ptr<Parts> m_parts;
};
