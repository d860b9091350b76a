// The furniture around the map: main board, message list, toasts, banners and progress.
// Only `toastAndWait` and `showCompletion` wait.
#pragma once

#include <string>

#include "state/records/fwd.h"

/// The stretches of the turn's progress bar.
enum class TURN_PHARSE { PLAYER_SB_TURN, AI_SB_TURN, NEW_TURN_START };

namespace ports {

class HudPort {
public:
    virtual ~HudPort() = default;

    /// Shows a force (or none) on the main board, with its present command and technique points.
    virtual void setGroup(const DataGroup* group) = 0;
    virtual void setTime(int year, int month, int xun) = 0;
    virtual void showUserInterface(bool show) = 0;  // the main board's controls
    virtual void showBaseUI(bool show) = 0;         // its top bar
    virtual void showRunButton(bool show) = 0;
    /// The System button alone, while the scenario's script holds the game before or between turns.
    virtual void showSystemButton(bool show) = 0;
    virtual void showRewardButton(bool show) = 0;
    /// Closes every passing panel: menus, dialogs, toasts, talks and the run button.
    virtual void closeDynUI() = 0;

    /// Appends to the message list. Rules go through `LogicHelper::MsgListAdd`, which minds the player's
    /// filter.
    virtual void addMsgItem(const std::string& text) = 0;

    /// With 0 seconds the toast stays until it is closed or replaced.
    virtual void toast(const std::string& text, int seconds) = 0;
    /// Stays until closed, with running dots.
    virtual void busyToast(const std::string& text) = 0;
    virtual void toastAndWait(const std::string& text, int seconds) = 0;
    virtual void closeToast() = 0;
    /// The banner of a task achieved, for a moment.
    virtual void showCompletion(const std::string& text) = 0;

    /// The banner of a building that was taken, or `lost` by the player.
    virtual void showOccupation(const std::string& building, bool lost) = 0;
    virtual void closeOccupation() = 0;

    virtual void showTurnProgress(bool show) = 0;
    /// `fraction` runs from 0 to 1 within the phase.
    virtual void setTurnProgress(TURN_PHARSE phase, float fraction) = 0;

    virtual void showLoading(bool show) = 0;
    virtual void setLoadingProgress(float fraction, const std::string& textKey) = 0;

    void showUserCmd(bool operation, bool turn) {
        showUserInterface(operation);
        showRunButton(turn);
    }

    void closeAllUI() {
        closeDynUI();
        showUserInterface(false);
        showBaseUI(false);
    }
};

HudPort& hud();

}  // namespace ports
