// The bonuses offered for watching an advert, on mobile devices.
#pragma once

#include <vector>

#include "base/rewards.h"
#include "ui/framework/dialog.h"
#include "ui/panels/hud/hud_panel.h"

/// The bonuses are named "bonus1", "bonus2"... by their kind; "ok" plays the advert. It stays open when the
/// passing panels are closed.
class ui_reward : public Dialog {
public:
    static constexpr PanelHome kHome{.transient = false};

    ui_reward();

    void open();

protected:
    void update(float seconds) override;

private:
    void onOk() override;
    void onBack() override;

    std::vector<engine::Button*> m_bonuses;  // in the order of the table
    engine::Label* m_text_description;
    const RewardItem* m_picked = nullptr;
};

class ui_reward_btn : public HudPanel {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Hud, .transient = false};

    ui_reward_btn();

    /// Does nothing on a desktop.
    void open();
};
