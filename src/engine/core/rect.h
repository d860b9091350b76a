// An upright rectangle given by its bottom-left corner and its size.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    static Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    float right() const { return x + width; }
    float top() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {right(), top()}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool empty() const { return width <= 0.f || height <= 0.f; }

    /// The left and bottom edges are inside, the right and top edges outside.
    bool contains(Vec2 point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < top();
    }

    /// The part shared with `other`; empty when they do not overlap.
    Rect intersection(const Rect& other) const {
        const Vec2 low = glm::max(min(), other.min());
        return between(low, glm::max(low, glm::min(max(), other.max())));
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
