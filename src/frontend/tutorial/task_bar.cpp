#include "frontend/tutorial/task_bar.h"

#include "ui/framework/style.h"

using namespace engine;

namespace {

constexpr float kBelowTopBar = hud_style::kTopBarHeight + 10;

}  // namespace

ui_turtail_bar::ui_turtail_bar()
    : HudPanel("turtail_bar"), m_ui_text(sheet().addRow("plate").add<Label>("text")) {
    passThrough();
    Widget& plate = *m_ui_text.parent();
    plate.background("hud_plate").padding({24, 6}).at(Align::Top, 0, kBelowTopBar).passThrough();
    m_ui_text.fontSize(24).color(style::kLightGold);
    hide();
}

void ui_turtail_bar::Show(std::string text) {
    m_ui_text.text(std::move(text));
    reveal();
}

void ui_turtail_bar::Close() {
    Panel::Close();
    hide();
}
