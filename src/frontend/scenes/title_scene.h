// The title: it loads the game's data, and then waits for a tap.
#pragma once

#include "frontend/scenes/front_scene.h"

class ui_flash;

class SceneStart : public FrontScene {
public:
    SceneStart();

    void start() override;

private:
    void addAgeNotice();
    /// Waits until the privacy policy is accepted. False when the player declines it.
    bool obtainAgreement();
    void showHint(std::string_view key);
    void EnableTouchToStart(bool enable);
    void UpdateTouchToStart();

    engine::Button& m_btn_screen;
    ui_flash& m_uiflash;
    engine::Label& m_text_touch2start;
    engine::Toggle& m_bottom_agreement_toggle;
    bool m_loaded = false;
};
