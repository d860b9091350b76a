/*
 * Lays out an icon and a label in a row over a background sprite that responds to the pointer.
 * look picks the sprites for rest, hover and press, paint chooses among them, and the size of the
 * resting sprite can set a minimum for the content.
 */
#include "engine/widgets/button.h"

#include <algorithm>

#include "engine/widgets/skin.h"

namespace engine {
namespace {

constexpr Insets kPadding{18, 4};

// Only a sprite that findSprite returns under its own name is looked up with the ending; for
// others the result is null and paint tints instead.
SpriteRef variantOf(const SpriteRef& sprite, const char* ending) {
    const bool onSheet = sprite && sprite.get() == findSprite(sprite.name());
    return onSheet ? findSprite(sprite.name() + ending) : nullptr;
}

}  // namespace

Button::Button(std::string name, std::string text)
    : Chained(std::move(name)), m_icon(add<Picture>("icon")), m_label(add<Label>("label")) {
    row(skin().gap / 2).pack(Align::Center).padding(kPadding).touchable();
    height(skin().controlHeight).minSize(skin().buttonWidth, 0);
    m_icon.contain().touchable(false).hide();
    m_label.align(Align::Center);
    look(skin().button).text(std::move(text));
}

Button& Button::text(std::string text) {
    m_label.visible(!text.empty()).text(std::move(text));
    return *this;
}

Button& Button::fontSize(float size) {
    m_label.fontSize(size);
    return *this;
}

Button& Button::icon(SpriteRef sprite, float side) {
    // Visibility is settled before the sprite is moved away.
    m_icon.visible(static_cast<bool>(sprite)).size(side, side).sprite(std::move(sprite));
    return *this;
}

Button& Button::look(SpriteRef sprite) {
    if (const std::optional<Color> readable = skin().inkOn(sprite.name())) ink(*readable);
    // Both variants are derived from `sprite`, so they must be found before it is moved into
    // m_rest.
    m_hovered = variantOf(sprite, "_hover");
    m_pressed = variantOf(sprite, "_pressed");
    m_rest = std::move(sprite);
    invalidateLayout();
    return *this;
}

Button& Button::color(Color tint) {
    m_tint = tint;
    return *this;
}

Button& Button::bare() { return padding(0).size(kAuto, kAuto).minSize(0, 0).hug(); }

// A sliced sprite can stretch, so it demands no size.
Vec2 Button::fixedLookSize() const { return m_rest.isSliced() ? Vec2{0} : m_rest.size(); }

float Button::contentWidth() const { return std::max(Widget::contentWidth(), fixedLookSize().x); }

float Button::contentHeight(float width) const {
    return std::max(Widget::contentHeight(width), fixedLookSize().y);
}

void Button::paint(Painter& painter) const {
    // A disabled button does not light up under the pointer.
    const bool hovered = isHovered() && enabled();
    // Pressed goes before hovered. Without a sprite for that state, the resting one is drawn with
    // a response tint.
    const SpriteRef& own = isPressed() ? m_pressed : hovered ? m_hovered : m_rest;
    if (own) painter.drawSprite(own, bounds(), m_tint);
    else painter.drawSprite(m_rest, bounds(), m_tint * responseTint(hovered, isPressed()));
}

}  // namespace engine
