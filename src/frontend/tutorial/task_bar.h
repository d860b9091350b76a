// The one-line reminder of what the tutorial's current lesson asks for, under the top bar of the map.
#pragma once

#include "ui/panels/hud/hud_panel.h"

class ui_turtail_bar : public HudPanel {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Hud, .transient = false};

    ui_turtail_bar();

    void Show(std::string text);
    void Close() override;

protected:
    void update(float seconds) override;

private:
    void keepClearOfHint();

    engine::Label& m_ui_text;
};
