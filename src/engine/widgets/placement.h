// The words of widget layout. Lengths are canvas units; x grows to the right and y upward, as on the screen.
#pragma once

#include "engine/core/rect.h"

namespace engine {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The point of a rectangle that `align` names: (0, 0) is bottom left and (1, 1) top right.
inline Vec2 anchorOf(Align align) {
    const int index = static_cast<int>(align);
    const int column = index % 3;
    const int row = index / 3;
    return {static_cast<float>(column) * 0.5f, 1 - static_cast<float>(row) * 0.5f};
}

enum class Axis { Horizontal, Vertical };

/// In place of a width or height: as much as the content needs, or the parent gives.
inline constexpr float kAuto = -1;

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    bool operator==(const Insets&) const = default;
};

inline Rect inset(const Rect& rect, const Insets& by) {
    const Vec2 size = glm::max(rect.size() - Vec2{by.horizontal(), by.vertical()}, 0.0f);
    return {rect.x + by.left, rect.y + by.bottom, size.x, size.y};
}

/// Where a widget's own axes and origin lie in some outer space.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 apply(Vec2 point) const { return origin + turn(point); }
    Vec2 turn(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Affine operator*(const Affine& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
    }

    /// The point that `apply` takes to `point`. Not a number when the scale is zero, so it lies in no box.
    Vec2 unapply(Vec2 point) const {
        const Vec2 offset = point - origin;
        return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} /
               (xAxis.x * yAxis.y - xAxis.y * yAxis.x);
    }

    /// Neither turned nor mirrored.
    bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0 && xAxis.x > 0 && yAxis.y > 0; }
};

/// The upright rectangle around `rect` once it is placed.
inline Rect boundsOf(const Affine& placement, const Rect& rect) {
    const Vec2 middle = placement.apply(rect.center());
    const Vec2 reach =
        (glm::abs(placement.xAxis) * rect.width + glm::abs(placement.yAxis) * rect.height) / 2.0f;
    return Rect::between(middle - reach, middle + reach);
}

}  // namespace engine
