// Running a value from 0 to 1 over time: as a wait in a task, or in the background of a node.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/scene/component.h"

namespace engine {

using TweenStep = std::function<void(float progress)>;

/// Calls `step` with 0 at once, then every frame, and last with exactly 1. Waits until then.
void tween(float seconds, Ease ease, const TweenStep& step);

enum class Repeat { Once, Loop, PingPong };

struct TweenOptions {
    float seconds = 1.f;  ///< one way
    Ease ease = Ease::Linear;
    Repeat repeat = Repeat::Once;
};

/// Named tweens that rest while the node is inactive and end with it.
class Tweener : public Component {
public:
    /// Replaces a tween of the same name, and calls `step` with 0 at once.
    void start(std::string name, TweenOptions options, TweenStep step);
    void stop(std::string_view name);
    void stopAll() { m_tweens.clear(); }

    void update(float seconds) override;

private:
    struct Running {
        std::string name;
        TweenOptions options;
        TweenStep step;
        float laps = 0.f;
    };

    std::vector<std::shared_ptr<Running>> m_tweens;
};

}  // namespace engine
