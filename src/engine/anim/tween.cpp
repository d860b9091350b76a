/*
 * Feeds eased progress to a callback, either from a loop that gives up the task until the next
 * frame, or from a list that update advances. Tweener shares ownership of its entries, so a step
 * may stop its own tween while it runs.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <cmath>

#include "base/tasks.h"

namespace engine {

void tween(float seconds, Ease ease, const TweenStep& step) {
    for (float passed = 0.f; passed < seconds; passed += tasks::deltaTime()) {
        step(eased(ease, passed / seconds));
        tasks::nextFrame();
    }
    step(1.f);
}

void Tweener::start(std::string name, TweenOptions options, TweenStep step) {
    stop(name);
    const auto started = std::make_shared<Running>(Running{std::move(name), options, std::move(step)});
    m_tweens.push_back(started);
    started->step(0.f);
}

void Tweener::stop(std::string_view name) {
    std::erase_if(m_tweens, [name](const auto& running) { return running->name == name; });
}

void Tweener::update(float seconds) {
    // Walks a copy, since a step may change the list; a tween started by one waits for the next
    // update.
    for (const std::shared_ptr<Running>& running : std::vector(m_tweens)) {
        if (std::ranges::count(m_tweens, running) == 0) continue;  // an earlier step stopped it
        const TweenOptions& options = running->options;
        float& laps = running->laps;
        laps += options.seconds > 0.f ? seconds / options.seconds : 1.f;
        // PingPong wraps at 2 and runs its second lap backwards, so 1.25 laps show 0.75. A
        // finished Once tween leaves the list before its last step.
        if (options.repeat != Repeat::Once)
            laps = std::fmod(laps, options.repeat == Repeat::Loop ? 1.f : 2.f);
        else if (laps >= 1.f) std::erase(m_tweens, running);

        const bool returning = options.repeat == Repeat::PingPong && laps > 1.f;
        running->step(eased(options.ease, returning ? 2.f - laps : laps));
    }
}

}  // namespace engine
