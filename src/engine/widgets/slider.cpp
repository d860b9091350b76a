/*
 * Maps a number in a range to a knob position and back. Pointer input and painting share the
 * stretch given by travel, and values set by code or by the player pass through setValueSilently,
 * which keeps them in range. Handlers for the value fire on a change from either source, those for
 * movement only from a press or drag.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/skin.h"

namespace engine {

Slider::Slider(std::string name, float min, float max)
    : Chained(std::move(name)),
      m_value(min),
      m_track(skin().sliderTrack),
      m_filling(skin().sliderFill),
      m_knob(skin().sliderKnob) {
    range(min, max).height(skin().listRowHeight).touchable();
}

Slider& Slider::setValue(float value) {
    const float before = m_value;
    setValueSilently(value);
    if (m_value != before) m_handlers.fire(m_value);
    return *this;
}

Slider& Slider::setValueSilently(float value) {
    // NaN is caught first because clamp would let it through. Rounding comes before clamping, so
    // it cannot push the value out of the range.
    m_value = std::isnan(value) ? m_min : std::clamp(m_whole ? std::round(value) : value, m_min, m_max);
    return *this;
}

Slider& Slider::onChange(std::function<void(float)> handler) {
    m_handlers.add(std::move(handler));
    return *this;
}

Slider& Slider::onMoved(std::function<void()> handler) {
    m_moved.add(std::move(handler));
    return *this;
}

Slider& Slider::range(float min, float max) {
    m_min = min;
    // The maximum is raised before the value is clamped again, as clamp requires ordered limits.
    m_max = std::max(min, max);
    return setValueSilently(m_value);
}

Slider& Slider::wholeNumbers(bool on) {
    m_whole = on;
    return setValueSilently(m_value);
}

std::string Slider::describe() const { return strFormat("{0} of {1}..{2}", m_value, m_min, m_max); }

float Slider::contentWidth() const { return skin().fieldWidth; }

// Half a knob is left free at both ends so that the knob stays inside the box: a box 260 wide with
// a knob of 34 leaves 226.
Rect Slider::travel() const { return inset(contentBox(), {skin().knobSize / 2, 0}); }

void Slider::paint(Painter& painter) const {
    const Rect box = contentBox();
    const float thickness = skin().trackThickness;
    const float fraction = m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0;
    const Vec2 knob{travel().x + travel().width * fraction, box.center().y};
    const Rect track{box.x + thickness / 2, knob.y - thickness / 2, box.width - thickness, thickness};
    painter.drawSprite(m_track, track);
    painter.drawSprite(m_filling, {track.x, track.y, knob.x - track.x, thickness});
    // Without a sprite the height is zero, and the scale below divides by it.
    if (!m_knob) return;
    // Half the drawn size, with the sprite's proportions kept: a 20 x 40 sprite and a knob size of
    // 34 give 8.5 x 17.
    const Vec2 reach = m_knob.size() * (skin().knobSize / m_knob.size().y / 2);
    painter.drawSprite(m_knob, Rect::between(knob - reach, knob + reach),
                       responseTint(isHovered() && enabled(), isPressed()));
}

bool Slider::listensFor(Gesture gesture) const {
    return gesture == Gesture::Down || gesture == Gesture::Drag;
}

void Slider::handle(const GestureEvent& event) {
    if (event.kind == Gesture::Down) m_movedInPress = false;
    const float before = m_value;
    // A press moves the knob straight to the pointer. In a range of 0 to 10, a point halfway along
    // the travel gives 5, and points beyond its ends give the limits.
    setValue(std::lerp(m_min, m_max, clamp01((event.local.x - travel().x) / travel().width)));
    // A drag that rounds or clamps to the same value does not use up the press's single notice.
    if (m_value == before || m_movedInPress) return;
    m_movedInPress = true;
    m_moved.fire();
}

}  // namespace engine
