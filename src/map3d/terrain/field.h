// A rectangle of numbers, such as heights or wetness, with the few operations that shape the terrain.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/math.h"

class Field {
public:
    Field() = default;
    explicit Field(engine::IVec2 size) : m_size(size), m_values(static_cast<std::size_t>(size.x * size.y)) {}

    /// Filled with `valueAt(x, y)`.
    template <class Source>
    static Field of(engine::IVec2 size, Source valueAt) {
        Field field(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) field.at(x, y) = valueAt(x, y);
        }
        return field;
    }

    engine::IVec2 size() const { return m_size; }
    float& at(int x, int y) { return m_values[indexOf(x, y)]; }
    float at(int x, int y) const { return m_values[indexOf(x, y)]; }
    /// Beyond an edge, the value on it.
    float nearest(int x, int y) const {
        return at(std::clamp(x, 0, m_size.x - 1), std::clamp(y, 0, m_size.y - 1));
    }
    /// Bilinear, with the values at whole coordinates.
    float sample(engine::Vec2 point) const;

    /// Close to a Gaussian blur that reaches twice the radius.
    Field blurred(int radius) const;

    /// Raises the values along a line to a ridge: 1 on the line, falling to 0 at `reach` from it.
    void stroke(engine::Vec2 from, engine::Vec2 to, float reach);

private:
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_size.x);
    }
    /// Averages along the rows and gives the result with rows and columns swapped.
    Field averagedAndTurned(int radius) const;

    engine::IVec2 m_size{0};
    std::vector<float> m_values;
};
