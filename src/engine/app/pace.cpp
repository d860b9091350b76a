#include "engine/app/pace.h"

namespace engine::pace {
namespace {

// Frames do not come at exact times: a step comes due a little early rather than a frame late.
constexpr float kSlack = 0.002f;

struct Clock {
    double time = 0.0;
    double owed = 0.0;  // the seconds since the last step
    bool steps = true;
};
Clock g_clock;

}  // namespace

float time() { return static_cast<float>(g_clock.time); }
bool steps() { return g_clock.steps; }

float Collected::add(float seconds) {
    m_seconds += seconds;
    if (!steps()) return 0.f;
    const float collected = m_seconds;
    m_seconds = 0.f;
    return collected;
}

void beginFrame(float seconds, bool still) {
    g_clock.owed += seconds;
    g_clock.steps = !still || g_clock.owed >= 1.0 / kStillStepsPerSecond - kSlack;
    if (!g_clock.steps) return;
    g_clock.time += g_clock.owed;
    g_clock.owed = 0.0;
}

void restart() { g_clock = {}; }

}  // namespace engine::pace
