/*
 * Keeps a value from 0 to 1 and draws it as a thumb whose length follows the handle size. Presses
 * and drags are turned back into a value through the same thumb length and travel that painting
 * uses, so the thumb stays under the pointer. A press records the grip on which the drags after it
 * rely.
 */
#include "engine/widgets/scrollbar.h"

#include <algorithm>

#include "base/format.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/skin.h"

namespace engine {
namespace {

constexpr float kShortestThumb = 36;

}  // namespace

Scrollbar::Scrollbar(std::string name, Axis axis)
    : Chained(std::move(name)), m_axis(axis), m_track(skin().scrollTrack), m_thumb(skin().scrollThumb) {
    if (axis == Axis::Vertical) width(skin().scrollbarThickness);
    else height(skin().scrollbarThickness);
    touchable();
}

Scrollbar& Scrollbar::setValue(float value) {
    const float before = m_value;
    setValueSilently(value);
    // Compared after clamping, so pushing past an end that is already reached calls no handler.
    if (m_value != before) m_handlers.fire(m_value);
    return *this;
}

Scrollbar& Scrollbar::setValueSilently(float value) {
    m_value = clamp01(value);
    return *this;
}

Scrollbar& Scrollbar::onChange(std::function<void(float)> handler) {
    m_handlers.add(std::move(handler));
    return *this;
}

Scrollbar& Scrollbar::handleSize(float fraction) {
    m_handleSize = clamp01(fraction);
    return *this;
}

std::string Scrollbar::describe() const { return strFormat("{0:F2}", m_value); }

float Scrollbar::thumbLength() const {
    // On a track of 200 a fraction of 0.1 gives 20, raised to 36; a track of 30 is shorter than
    // that minimum, so the thumb fills it.
    return std::min(std::max(trackLength() * m_handleSize, kShortestThumb), trackLength());
}

void Scrollbar::paint(Painter& painter) const {
    const float before = (trackLength() - thumbLength()) * m_value;
    const float after = trackLength() - thumbLength() - before;
    const Insets around =
        m_axis == Axis::Vertical ? Insets{0, before, 0, after} : Insets{before, 0, after, 0};
    painter.drawSprite(m_track, bounds());
    painter.drawSprite(m_thumb, inset(bounds(), around), responseTint(isHovered() && enabled(), isPressed()));
}

bool Scrollbar::listensFor(Gesture gesture) const {
    return gesture == Gesture::Down || gesture == Gesture::Drag;
}

void Scrollbar::handle(const GestureEvent& event) {
    const float travel = trackLength() - thumbLength();
    // A thumb that fills the track cannot move, and the divisions below need a travel above zero.
    if (travel <= 0) return;
    // Local y grows upwards while the value grows downwards, hence the subtraction.
    const float pointer = m_axis == Axis::Vertical ? height() - event.local.y : event.local.x;
    if (event.kind == Gesture::Down) {
        // With travel 150 and value 0.5 the thumb starts at 75, so a press at 90 grips it at 15,
        // and a drag to 120 gives (120 - 15) / 150 = 0.7.
        m_grip = pointer - travel * m_value;
        if (m_grip >= 0 && m_grip <= thumbLength()) return;
        m_grip = thumbLength() / 2;  // a press beside the thumb fetches it
    }
    setValue((pointer - m_grip) / travel);
}

}  // namespace engine
