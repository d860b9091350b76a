// What the panels around the edge of the map share: one scale for every screen, and their colours.
#pragma once

#include "engine/widgets/label.h"
#include "ui/framework/panel.h"

namespace hud_style {

inline constexpr float kTopBarHeight = 50;
inline constexpr float kBottomBarHeight = 76;
inline constexpr float kMargin = 8;

inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace hud_style

/// Its parts are pinned to the edges of a sheet, which covers the screen less any notch.
class HudPanel : public Panel {
public:
    explicit HudPanel(std::string name);

protected:
    engine::Widget& sheet() const { return m_sheet; }

    // An override must call these.
    void becameVisible() override { fitSheet(); }
    void update(float /*seconds*/) override { fitSheet(); }

private:
    void fitSheet();

    engine::Widget& m_sheet;
};
