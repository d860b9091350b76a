#include "ui/framework/widgets/screen_fit.h"

#include <utility>

#include "base/log.h"
#include "base/platform.h"
#include "services/device/device_helper.h"

using namespace engine;

// The safe area is read in the first frame: a scene builds its widgets before its canvas has been adjusted.

namespace {

/// Nothing unless the left edge is covered.
std::optional<Insets> coveredSides() {
    const Rect safe = DeviceHelper::UISafeArea();
    if (safe.x <= 0) return std::nullopt;
    return Insets{safe.x, 0, static_cast<float>(DeviceHelper::UIScreenSize().x) - (safe.x + safe.width), 0};
}

}  // namespace

ui_bg::ui_bg(SpriteRef common, SpriteRef quvo)
    : Picture("bg", Platform::facts().channel == APPChannel::QUVO ? std::move(quvo) : std::move(common)) {
    fill().cover();
}

ui_safe_area::ui_safe_area(std::string name) : Widget(std::move(name)) { fill(); }

void ui_safe_area::update(float) {
    if (std::exchange(m_fitted, true)) return;
    if (const std::optional<Insets> covered = coveredSides()) {
        fill(*covered);
        Log::info("screen.x={0},xmax={1}", DeviceHelper::UIScreenSize().x,
                  DeviceHelper::UISafeArea().max().x);
    }
}

void ui_safearea_item::update(float) {
    if (std::exchange(m_fitted, true)) return;
    if (const std::optional<Insets> covered = coveredSides())
        position(position() + Vec2{m_side == ADAPTER_SIDE::LEFT ? covered->left : -covered->right, 0});
}
