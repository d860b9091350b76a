// Pictures drawn as a fan of triangles: the disc, and the chart of a hero's five attributes.
#pragma once

#include <array>

#include "engine/widgets/picture.h"

/// The disc within a sprite, or a sector of it.
class CircleImage : public engine::Picture {
public:
    explicit CircleImage(std::string name, engine::SpriteRef sprite = {});

    engine::FlatMesh fan(engine::Vec2 size) const;

    float fillPercent = 1;
    int fillNum = 100;
};

/// A pentagon whose corners, counter-clockwise from the top, reach out by their values.
class W5Image : public engine::Picture {
public:
    static constexpr int kCorners = 5;
    static constexpr float kMostValue = 1.1f;

    explicit W5Image(std::string name);

    /// 1 reaches half the width.
    void UpdateVals(const std::array<float, kCorners>& values);
    engine::FlatMesh fan(engine::Vec2 size) const;
    static engine::Vec2 directionOf(int corner);

    float fillPercent = 1;

private:
    std::array<float, kCorners> m_vals{1, 1, 1, 1, 1};
};
