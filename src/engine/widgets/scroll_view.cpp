/*
 * Slides a content widget inside a clipping viewport. The offset is not stored but read back from
 * the content's position, which drags, the wheel and the scrollbar's handler change through the
 * clamping in moveTo. Each update turns drag movement into a speed, or lets that speed decay as a
 * glide, and then brings the bar in line with the offset.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/widgets/skin.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 80;
constexpr float kBarGap = 4;

/// A flung list keeps this fraction of its speed after a second, and stops below the given speed.
constexpr float kSpeedKept = 0.02f;
constexpr float kSlowestGlide = 20;

float barRoom() { return skin().scrollbarThickness + kBarGap; }

}  // namespace

ScrollView::ScrollView(std::string name, Axis axis)
    : Chained(std::move(name)),
      m_axis(axis),
      m_viewport(add("viewport")),
      m_content(m_viewport.add("content")),
      m_bar(add<Scrollbar>("scrollbar", axis)) {
    touchable();
    m_viewport.grow().clip();
    if (axis == Axis::Vertical) {
        row(kBarGap);
        m_content.column().dock(Align::Top);
    } else {
        column(kBarGap);
        m_content.row().dock(Align::Left);
    }
    m_bar.hide().onChange([this](float value) { scrollTo(value * maxOffset()); });
}

// Room for the bar is counted even while it is hidden, so the preferred width does not depend on
// whether it shows.
float ScrollView::contentWidth() const {
    return m_content.preferredWidth() + (m_axis == Axis::Vertical ? barRoom() : 0);
}

float ScrollView::contentHeight(float width) const {
    if (m_axis == Axis::Vertical) return m_content.preferredHeight(width);
    return m_content.preferredHeight(m_content.preferredWidth()) + barRoom();
}

float ScrollView::lengthOf(const Widget& widget) const { return std::abs(along(widget.size())); }

float ScrollView::offset() const { return along(m_content.position()); }

float ScrollView::maxOffset() const { return std::max(lengthOf(m_content) - lengthOf(m_viewport), 0.0f); }

void ScrollView::moveTo(float offset) {
    const float kept = std::clamp(offset, 0.0f, maxOffset());
    m_content.position(m_axis == Axis::Vertical ? Vec2{0, kept} : Vec2{-kept, 0});
}

ScrollView& ScrollView::scrollTo(float offset) {
    m_speed = 0;
    // Decided before the bar is refreshed, because the end may move: a request for 600 of 600 ends
    // at 640 if the content grows by 40.
    const bool toEnd = offset > 0 && offset >= maxOffset();
    refreshBar();  // a bar that appears narrows the content, and so may lengthen it
    moveTo(toEnd ? maxOffset() : offset);
    return *this;
}

ScrollView& ScrollView::reveal(const Widget& widget) {
    refreshBar();
    const Affine space = m_content.toScreen();
    const Rect box =
        Rect::between(space.unapply(widget.screenRect().min()), space.unapply(widget.screenRect().max()));
    const float start = m_axis == Axis::Vertical ? m_content.height() - box.top() : box.x;
    const float end = start + std::abs(along(box.size()));
    // With a viewport of 400, offset 0 and a widget from 500 to 560, max gives 160, which just
    // shows its end. The outer min lets the start win when the widget is longer than the viewport.
    return scrollTo(std::min(std::max(offset(), end - lengthOf(m_viewport)), start));
}

void ScrollView::refreshBar() {
    m_bar.visible(maxOffset() > 0.5f);
    // The value is set silently because the bar's handler calls scrollTo, which would stop a
    // glide.
    if (m_bar.visible())
        m_bar.handleSize(lengthOf(m_viewport) / lengthOf(m_content)).setValueSilently(offset() / maxOffset());
}

void ScrollView::update(float seconds) {
    if (m_dragging) {
        const float moved = std::exchange(m_draggedThisFrame, 0.0f);
        // Averaging softens uneven frames: from rest, 10 units in 0.02 s give 250, and a still
        // frame then halves that.
        if (seconds > 0) m_speed = (m_speed + moved / seconds) / 2;
    } else {
        // The power makes the decay independent of the frame rate: two steps of half a second slow
        // the glide as much as one of a second.
        m_speed = std::abs(m_speed) < kSlowestGlide ? 0 : m_speed * std::pow(kSpeedKept, seconds);
    }
    // Runs during a drag too, so the offset is clamped again if the content has shrunk.
    moveTo(offset() + (m_dragging ? 0 : m_speed * seconds));
    refreshBar();
}

bool ScrollView::listensFor(Gesture gesture) const {
    const bool moves = gesture == Gesture::BeginDrag || gesture == Gesture::Drag || gesture == Gesture::Wheel;
    // The end of a drag is taken even if the content fits by then, or m_dragging would stay set.
    return moves ? maxOffset() > 0 : gesture == Gesture::EndDrag && m_dragging;
}

void ScrollView::handle(const GestureEvent& event) {
    if (event.kind == Gesture::Wheel) {
        scrollTo(offset() - event.wheel * kUnitsPerNotch);
    } else if (event.kind == Gesture::Drag) {
        m_draggedThisFrame += along(event.delta);
        moveTo(offset() + along(event.delta));
    } else {
        m_dragging = event.kind == Gesture::BeginDrag;
        if (m_dragging) m_speed = m_draggedThisFrame = 0;
    }
}

}  // namespace engine
