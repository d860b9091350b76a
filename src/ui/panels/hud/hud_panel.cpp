/*
 * Sizes and scales the sheet of a panel so that its parts have at least 1280 by 720 units to lie
 * in, however small the screen.
 */
#include "ui/panels/hud/hud_panel.h"

#include <algorithm>

#include "services/device/device_helper.h"
#include "ui/framework/style.h"

using namespace engine;

namespace {

constexpr Vec2 kLeastSheet{1280, 720};

}  // namespace

HudPanel::HudPanel(std::string name) : Panel(std::move(name)), m_sheet(add("sheet")) {}

// The notch is taken off both sides. A room of 960 by 720 allows factors of 0.75 and 1; if 0.75 is
// the least, the sheet measures 1280 by 960 units. A room without size gives 0 and is skipped,
// which avoids dividing by it.
void HudPanel::fitSheet() {
    const float notch = std::max(DeviceHelper::UISafeArea().min().x, 0.f);
    const Vec2 room = size() - Vec2(2 * notch, 0);
    const float factor = std::min({style::kScale, room.x / kLeastSheet.x, room.y / kLeastSheet.y});
    if (factor > 0) m_sheet.size(room.x / factor, room.y / factor).scale(factor);
}
