#include "frontend/tutorial/task_bar.h"

#include <algorithm>

#include "ui/framework/style.h"
#include "ui/framework/widgets/controls.h"
#include "ui/panels/registry.h"

using namespace engine;

namespace {

constexpr float kBelowTopBar = hud_style::kTopBarHeight + 10;
constexpr float kRest = -kBelowTopBar;  // the plate's offset from the top of the screen, where no hint is
constexpr float kBelowHint = 8;         // in pixels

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

void ui_turtail_bar::update(float seconds) {
    HudPanel::update(seconds);
    keepClearOfHint();
    // A dialog that reaches up to it hides it, rather than leave a sliver of it between the two boards.
    Widget& plate = *m_ui_text.parent();
    plate.opacity(ui_base::boardCovers(plate.screenRect()) ? 0 : 1);
}

/// While a command asks for a pick, its hint takes the place under the top bar, and the task steps down below
/// it.
void ui_turtail_bar::keepClearOfHint() {
    Widget& plate = *m_ui_text.parent();
    const Rect bar = plate.screenRect();
    const float pixelsPerUnit = plate.height() > 0 ? bar.height / plate.height() : 1;
    const float restTop = bar.top() + (kRest - plate.position().y) * pixelsPerUnit;  // y runs upward
    const Widget* hint = resRef::exists() ? panel<ui_globalcancel>().shownHint() : nullptr;
    const float overlap = hint ? restTop - (hint->screenRect().y - kBelowHint) : 0;
    plate.position(0, kRest - std::max(overlap, 0.0f) / pixelsPerUnit);
}
