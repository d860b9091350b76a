// Transitions: the screen is covered, something changes behind the cover, and it is uncovered again.
#pragma once

#include <deque>
#include <functional>

#include "engine/render/render_list.h"

namespace engine {

enum class TransitionStyle { Fade, Blinds };
enum class TransitionPhase { Started = 1, Covered = 2, Finished = 3 };

using TransitionListener = std::function<void(TransitionPhase)>;

/// Plays transitions one after another.
class Curtain {
public:
    void enqueue(TransitionStyle style, TransitionListener listener);
    bool busy() const { return !m_queue.empty(); }

    void update(float seconds);
    /// Draws over the bound target. Needs GL.
    void draw();

private:
    struct Transition {
        TransitionStyle style;
        TransitionListener listener;
    };
    enum class Motion { Waiting, Closing, Opening };

    void report(TransitionPhase phase);

    std::deque<Transition> m_queue;
    Motion m_motion = Motion::Waiting;
    float m_coverage = 0.f;
    RenderList m_list;
};

}  // namespace engine
