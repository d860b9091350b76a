// Widget's setters of size and place, and what layout makes of them.
#include <algorithm>
#include <cmath>

#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace engine {

Widget& Widget::at(Align align, float x, float y) {
    const Vec2 anchor = anchorOf(align);
    // An offset is negated only where the anchor is 1, to make it run inward: for anchor (1, 1), x
    // 10 and y 20 become the position (-10, -20). The pivot equals the anchor, so matching points
    // meet.
    return anchors(anchor, anchor).pivot(anchor).position(anchor.x == 1 ? -x : x, anchor.y == 1 ? -y : y);
}

Widget& Widget::dock(Align edge, float thickness) {
    const Vec2 anchor = anchorOf(edge);
    // With the pivot on the docked edge, the thickness extends into the parent.
    pivot(anchor);
    if (edge == Align::Left || edge == Align::Right)
        return anchors({anchor.x, 0}, {anchor.x, 1}).width(thickness);
    return anchors({0, anchor.y}, {1, anchor.y}).height(thickness);
}

Widget& Widget::fill(Insets insets) { return anchors({0, 0}, {1, 1}).margin(insets); }

Widget& Widget::anchors(Vec2 min, Vec2 max) {
    setLayoutValue(m_anchored, true);
    setLayoutValue(m_anchorMin, min);
    return setLayoutValue(m_anchorMax, max);
}

Widget& Widget::pivot(Vec2 pivot) { return setLayoutValue(m_pivot, pivot); }

Widget& Widget::position(Vec2 offset) {
    m_position = offset;
    return *this;
}

void Widget::moveToScreen(Vec2 pixels) {
    // Setting the anchors to their present values is not idle: it marks the widget as anchored, so
    // that the flow no longer decides its place.
    anchors(m_anchorMin, m_anchorMax);
    const Vec2 target = m_parent ? m_parent->toScreen().unapply(pixels) : pixels;
    // Only after the anchors are set, since they may have changed the slot.
    settle();
    const Rect& slot = m_solved.slot;
    // For a slot at (100, 50) of 200 by 40 and a centred pivot, the pivot lies at (200, 70). A
    // target of (260, 100) then gives the position (60, 30).
    m_position = target - Vec2{slot.x + slot.width * m_pivot.x, slot.y + slot.height * m_pivot.y};
}

namespace {

/// How far a span must move to lie within a bound; a longer one is kept at the bound's low or high end.
float shiftInto(float low, float extent, float boundLow, float boundExtent, bool keepHighEnd) {
    if (extent > boundExtent) return keepHighEnd ? boundLow + boundExtent - (low + extent) : boundLow - low;
    // At most one term is not zero, as the span fits. Within 0 to 100, a span of 30 at 90 moves by
    // -20, and one at -5 moves by 5.
    return std::max(boundLow - low, 0.0f) + std::min(boundLow + boundExtent - (low + extent), 0.0f);
}

}  // namespace

Vec2 Widget::keepWithin(const Rect& pixels) {
    const Rect now = screenRect();
    // The low end across is the left edge; the high end upward is the top.
    const Vec2 shift{shiftInto(now.x, now.width, pixels.x, pixels.width, false),
                     shiftInto(now.y, now.height, pixels.y, pixels.height, true)};
    if (shift == Vec2{0, 0}) return shift;
    const Affine outer = m_parent ? m_parent->toScreen() : Affine{};
    // Turns the pixel shift into the parent's units: under a parent scaled by 2, 20 pixels add 10
    // to the position.
    m_position += outer.unapply(now.min() + shift) - outer.unapply(now.min());
    return shift;
}

Vec2 Widget::keepOnScreen() {
    const Widget* root = this;
    while (root->m_parent) root = root->m_parent;
    return keepWithin(root->screenRect());
}

// Like the other setters built on setLayoutValue, it drops the cached layout only when the value
// differs, so repeating a value is cheap.
Widget& Widget::size(float width, float height) { return setLayoutValue(m_size, {width, height}); }

Widget& Widget::minSize(float width, float height) { return setLayoutValue(m_minSize, {width, height}); }

Widget& Widget::maxSize(float width, float height) { return setLayoutValue(m_maxSize, {width, height}); }

Widget& Widget::margin(Insets margin) { return setLayoutValue(m_margin, margin); }

Widget& Widget::grow(float share) { return setLayoutValue(m_grow, share); }

Widget& Widget::hug(bool on) { return setLayoutValue(m_hugs, on); }

Widget& Widget::scale(Vec2 factors) {
    // Not a layout value: toParent reads scale and rotation afresh, and the slot does not depend
    // on them.
    m_scale = factors;
    return *this;
}

Widget& Widget::rotation(float degrees) {
    m_rotation = degrees;
    return *this;
}

Widget& Widget::fitParent(float most) { return setLayoutValue(m_mostFitScale, most); }

Widget& Widget::row(float gap) { return setFlow(Flow::Row, gap, Align::Left); }

Widget& Widget::column(float gap) { return setFlow(Flow::Column, gap, Align::Top); }

Widget& Widget::grid(int columns, float gap) {
    // Needs no check for a change, since setFlow always drops the cached layout.
    m_columns = columns;
    return setFlow(Flow::Grid, gap, Align::Center);
}

Widget& Widget::setFlow(Flow flow, float gap, Align pack) {
    m_flow = flow;
    m_gap = gap;
    // Overwrites any earlier pack(), even when the same flow is set again.
    m_pack = pack;
    invalidateLayout();
    return *this;
}

Widget& Widget::padding(Insets padding) { return setLayoutValue(m_padding, padding); }

Widget& Widget::pack(Align align) { return setLayoutValue(m_pack, align); }

void Widget::invalidateLayout() {
    // Goes up to the root because the size of each ancestor may depend on this widget. Descendants
    // keep what they have cached.
    for (Widget* widget = this; widget; widget = widget->m_parent) {
        widget->m_solved.childrenPlaced = false;
        widget->m_solved.preferredWidth.reset();
        widget->m_solved.heightAtWidth.reset();
    }
}

void Widget::settle() const {
    if (!m_parent) return Layout::placeRoot(*this);
    // The parent's own slot must be final before it places its children, so the work runs from the
    // root down. This widget's children are not placed here.
    m_parent->settle();
    Layout::placeChildren(*m_parent);
}

Rect Widget::frame() const {
    settle();
    const Rect& slot = m_solved.slot;
    return {slot.x + m_position.x, slot.y + m_position.y, slot.width, slot.height};
}

Vec2 Widget::size() const {
    settle();
    return {m_solved.slot.width, m_solved.slot.height};
}

Rect Widget::bounds() const {
    const Vec2 extent = size();
    return {0, 0, extent.x, extent.y};
}

Rect Widget::contentBox() const { return inset(bounds(), m_padding); }

float Widget::contentWidth() const { return Layout::flowWidth(*this); }

float Widget::contentHeight(float width) const { return Layout::flowHeight(*this, width); }

float Widget::preferredWidth() const {
    // Kept until invalidateLayout, so an override of contentWidth whose result changes has to call
    // that.
    if (!m_solved.preferredWidth) m_solved.preferredWidth = contentWidth() + m_padding.horizontal();
    return *m_solved.preferredWidth;
}

float Widget::preferredHeight(float width) const {
    // Remembers one width only, as x, with its height as y; another width replaces it. At width
    // 200 with 32 of padding on each side, the content is measured at 136, and never below 0.
    if (!m_solved.heightAtWidth || m_solved.heightAtWidth->x != width) {
        const float inner = std::max(width - m_padding.horizontal(), 0.0f);
        m_solved.heightAtWidth = {width, contentHeight(inner) + m_padding.vertical()};
    }
    return m_solved.heightAtWidth->y;
}

Affine Widget::toParent() const {
    const Rect& slot = m_solved.slot;
    const Vec2 factors = m_scale * m_solved.fitScale;
    const float cosine = m_rotation == 0 ? 1 : std::cos(toRadians(m_rotation));
    const float sine = m_rotation == 0 ? 0 : std::sin(toRadians(m_rotation));
    const Vec2 hinge = m_pivot * Vec2{slot.width, slot.height};

    Affine result{Vec2{cosine, sine} * factors.x, Vec2{-sine, cosine} * factors.y};
    // Chosen so that the pivot stays put under scale and rotation. For a slot at (100, 100) of 80
    // by 40, a centred pivot and scale 2, the hinge (40, 20) becomes (80, 40) and the origin (60,
    // 80); the pivot still lands on (140, 120).
    result.origin = Vec2{slot.x, slot.y} + m_position + hinge - result.turn(hinge);
    return result;
}

Affine Widget::toScreen() const {
    settle();
    Affine result = toParent();
    // toParent needs an up-to-date slot at every level, which the one settle() above has seen to.
    for (const Widget* outer = m_parent; outer; outer = outer->m_parent) result = outer->toParent() * result;
    return result;
}

Rect Widget::screenRect() const { return boundsOf(toScreen(), bounds()); }

}  // namespace engine
