// Small scenes for developers: a wall of portraits, a height-mapped grid, and work on the worker threads.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/app/scene.h"
#include "engine/widgets/canvas.h"

namespace engine {
class Picture;
}

/// Fills a wall of portraits from the first resource pack, one slot at a time in random order.
class SceneShow : public engine::Scene {
public:
    SceneShow();
    void start() override;

    /// Does nothing.
    void TestSocket() {}
    void ShowHeads();

    std::vector<engine::Picture*> m_image_list;
    std::vector<int> m_empty_list;  // indices into m_image_list

private:
    engine::Canvas m_canvas;
};

/// A terrain of the default size, raised by a height map of noise.
class SceneTerrain : public engine::Scene {
public:
    SceneTerrain();
};

/// Tests a story server on this machine's socket, and after a while asks it for two scenarios.
class SceneTest : public engine::Scene {
public:
    static constexpr int kStoryPort = 7260;  // where a developer's own story server listens

    void start() override;
};

/// Fifty items of work, a second each, on a pool of threads, stopped once the work past the 25th is done.
/// An item cut short by the stop logs nothing; leaving the scene stops them too, and waits for the threads.
class testMultiThreading : public engine::Scene {
public:
    ~testMultiThreading() override;
    void start() override;

    static constexpr int kItems = 50;
    std::chrono::milliseconds itemTime{1000};

private:
    void work();

    std::atomic<int> m_next{0};
    std::stop_source m_stop;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::vector<std::jthread> m_workers;
};
