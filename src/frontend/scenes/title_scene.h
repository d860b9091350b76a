// The title: it loads the game's data, and then waits for a tap.
#pragma once

#include "frontend/scenes/front_scene.h"

class SceneStart : public FrontScene {
public:
    SceneStart();

    void start() override;

private:
    void addAgeNotice();
    /// Waits until the privacy policy is accepted. False when the player declines it.
    bool obtainAgreement();
    void pulseHint();
    void showHint(std::string_view key);
    void EnableTouchToStart(bool enable);
    void UpdateTouchToStart();

    engine::Button& m_btn_screen;
    engine::Label& m_text_touch2start;
    engine::Toggle& m_bottom_agreement_toggle;
    bool m_loaded = false;
};
