// The bar along the foot of the map that shows how far the computer's part of the turn has come.
#pragma once

#include "ports/hud.h"
#include "ui/framework/panel.h"
#include "ui/framework/pieces.h"

namespace GAME_PROGRESS_PHARSE {

inline constexpr float P1_PLAYER_SB_TURN_START = 0, P1_PLAYER_SB_TURN_END = 0.2f;
inline constexpr float P2_AI_SB_TURN_START = 0.2f, P2_AI_SB_TURN_END = 0.6f;
inline constexpr float P3_NEW_TURN_START = 0.6f, P3_NEW_TURN_END = 1;

}  // namespace GAME_PROGRESS_PHARSE

class ui_bottom_progress : public Panel {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Info, .transient = false};

    ui_bottom_progress();

    /// Shows the bar empty.
    void open();

    TURN_PHARSE Pharse() const { return m_pharse; }
    /// Puts the bar at the start of the phase's stretch.
    void setPharse(TURN_PHARSE phase);
    /// From 0 to 1 within the phase.
    void setProgressLocal(float fraction);

    // The same, counted in steps.
    int LocalMax() const { return m_local_max; }
    void setLocalMax(int steps);
    int LocalCur() const { return m_local_cur; }
    void setLocalCur(int done);

    float ProgressGlobal() const { return m_progress.amount(); }
    void setProgressGlobal(float fraction) { m_progress.amount(fraction); }

private:
    Gauge& m_progress;
    TURN_PHARSE m_pharse = TURN_PHARSE::PLAYER_SB_TURN;
    int m_local_max = 0;
    int m_local_cur = 0;
};
