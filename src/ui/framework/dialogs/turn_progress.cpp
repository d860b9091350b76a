/*
 * Places the progress of a single phase on a bar that covers the whole turn. The phase picks a
 * stretch of the bar, and a step count becomes a fraction of that stretch, so set the phase first,
 * then the number of steps, then the steps done.
 */
#include "ui/framework/dialogs/turn_progress.h"

#include <algorithm>
#include <cmath>

namespace {

struct Stretch {
    float start = 0;
    float end = 1;
};

std::optional<Stretch> stretchOf(TURN_PHARSE phase) {
    using namespace GAME_PROGRESS_PHARSE;
    switch (phase) {
        case TURN_PHARSE::PLAYER_SB_TURN: return Stretch{P1_PLAYER_SB_TURN_START, P1_PLAYER_SB_TURN_END};
        case TURN_PHARSE::AI_SB_TURN: return Stretch{P2_AI_SB_TURN_START, P2_AI_SB_TURN_END};
        case TURN_PHARSE::NEW_TURN_START: return Stretch{P3_NEW_TURN_START, P3_NEW_TURN_END};
    }
    return std::nullopt;
}

}  // namespace

ui_bottom_progress::ui_bottom_progress()
    : Panel("bottom_progress"), m_progress(add<Gauge>("progress", "bar_gold")) {
    passThrough();
    m_progress.dock(engine::Align::Bottom, 16);
}

void ui_bottom_progress::open() {
    setProgressGlobal(0);
    reveal();
}

void ui_bottom_progress::setPharse(TURN_PHARSE phase) {
    m_pharse = phase;
    // A phase without a stretch leaves the bar where it is.
    if (stretchOf(phase)) setProgressLocal(0);
}

void ui_bottom_progress::setProgressLocal(float fraction) {
    const Stretch stretch = stretchOf(m_pharse).value_or(Stretch{});
    // Half of AI_SB_TURN, from 0.2 to 0.6, puts the bar at 0.4.
    setProgressGlobal(std::lerp(stretch.start, stretch.end, std::clamp(fraction, 0.0f, 1.0f)));
}

void ui_bottom_progress::setLocalMax(int steps) {
    m_local_max = steps;
    m_local_cur = 0;
}

void ui_bottom_progress::setLocalCur(int done) {
    m_local_cur = done;
    // With no steps to do the phase counts as finished, which also avoids dividing by zero.
    setProgressLocal(m_local_max > 0 ? static_cast<float>(done) / static_cast<float>(m_local_max) : 1);
}
