// Strips that turn their face to the camera: lines through given points, and trails behind moving nodes.
#pragma once

#include <deque>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// The curves and the texture's u run from 0 at the first point (a trail's head) to 1 at the last.
struct RibbonStyle {
    Curve<float> width = Curve<float>::constant(0.05f);
    Gradient color = Gradient::constant(kWhite);
    std::shared_ptr<const Material> material = plainMaterial("color");
};

class Line : public Component {
public:
    explicit Line(RibbonStyle look = {}) : style(std::move(look)) {}

    RibbonStyle style;
    std::vector<Vec3> points;  ///< in the node's space
    /// Each two points are a segment of their own, as in an outline.
    bool pairs = false;

    void draw(RenderList& list) const override;
};

/// Switching a trail off clears it.
class Trail : public Component {
public:
    explicit Trail(RibbonStyle look = {}, float seconds = 0.3f) : style(std::move(look)), lifetime(seconds) {}

    RibbonStyle style;
    float lifetime;  ///< how long a point of the path stays

    /// Forgets the path, so that a jump leaves no streak.
    void clear() { m_path.clear(); }
    std::size_t pointCount() const { return m_path.size(); }

    void lateUpdate(float seconds) override;
    void draw(RenderList& list) const override;

private:
    struct Point {
        Vec3 position;
        float age;
    };

    void onDisable() override { clear(); }

    std::deque<Point> m_path;  // newest first
};

}  // namespace engine
