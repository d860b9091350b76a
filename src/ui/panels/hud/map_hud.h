// The whole heads-up display. While it lives, the game's word to the screen reaches these panels.
#pragma once

#include <optional>

#include "ports/command_dialogs.h"
#include "ports/hud.h"
#include "ports/plug.h"
#include "ui/panels/hud/map_controls.h"
#include "ui/panels/hud/map_input.h"

/// The big map's scene declares it after its panel registry.
class MapHud : public ports::HudPort, public ports::SystemDialogsPort {
public:
    /// Once the map view is up: listens to it, and to the buttons "info", "run" and "system".
    /// Also follows the back key, which does what the frontmost panel's Back would, and nothing else.
    void connect();
    ~MapHud() override;

    void setGroup(const DataGroup* group) override;
    void setTime(int year, int month, int xun) override;
    void showUserInterface(bool show) override;
    void showBaseUI(bool show) override;
    void showRunButton(bool show) override;
    void showSystemButton(bool show) override;
    void showRewardButton(bool show) override;
    void closeDynUI() override;
    void addMsgItem(const std::string& text) override;

    void toast(const std::string& text, int seconds) override;
    void busyToast(const std::string& text) override;
    void toastAndWait(const std::string& text, int seconds) override;
    void closeToast() override;
    void showCompletion(const std::string& text) override;
    void showOccupation(const std::string& building, bool lost) override;
    void closeOccupation() override;

    void showTurnProgress(bool show) override;
    void setTurnProgress(TURN_PHARSE phase, float fraction) override;
    void showLoading(bool show) override;
    void setLoadingProgress(float fraction, const std::string& textKey) override;

    std::optional<int> saveSlot(bool saving) override;
    void minimap(DataGroup& group) override;

private:
    MapControls m_controls;
    std::optional<MapInput> m_input;
    tasks::Task m_backKey;
    ports::Plug<ports::HudPort> m_hudPlug{*this};
    ports::Plug<ports::SystemDialogsPort> m_dialogsPlug{*this};
    ports::Plug<ports::ControlsPort> m_controlsPlug{m_controls};
};
