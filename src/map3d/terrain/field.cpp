/*
 * Does the heavier work of a field: sampling between its values, blurring by repeated averages,
 * and drawing soft ridges.
 */
#include "map3d/terrain/field.h"

#include <cmath>

using namespace engine;

float Field::sample(Vec2 point) const {
    const IVec2 low = glm::floor(point);
    const Vec2 part = point - Vec2(low);
    const auto row = [&](int y) { return std::lerp(nearest(low.x, y), nearest(low.x + 1, y), part.x); };
    return std::lerp(row(low.y), row(low.y + 1), part.y);
}

Field Field::averagedAndTurned(int radius) const {
    Field turned({m_size.y, m_size.x});
    const int last = m_size.x - 1;
    const float share = 1.f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < m_size.y; ++y) {
        const float* row = &m_values[indexOf(0, y)];
        float* column = &turned.at(y, 0);
        float sum = 0.f;
        for (int x = -radius; x <= radius; ++x) sum += nearest(x, y);
        for (int x = 0; x <= last; ++x) {
            column[x * m_size.y] = sum * share;
            // The sum slides along the row instead of being added up anew. With radius 1 it starts
            // as v0 + v0 + v1, and the step to x = 1 adds v2 and drops one v0.
            sum += row[x + radius < last ? x + radius + 1 : last] - row[x > radius ? x - radius : 0];
        }
    }
    return turned;
}

Field Field::blurred(int radius) const {
    // Four turns put rows and columns back in place, with two averages along each axis.
    return averagedAndTurned(radius).averagedAndTurned(radius).averagedAndTurned(radius).averagedAndTurned(
        radius);
}

void Field::stroke(Vec2 from, Vec2 to, float reach) {
    const IVec2 low = glm::max(IVec2(glm::min(from, to) - reach), 0);
    const IVec2 high = glm::min(IVec2(glm::max(from, to) + reach) + 1, m_size - 1);
    const Vec2 line = to - from;
    // The lower limit lets a stroke from a point to itself draw a round dot without dividing by
    // zero.
    const float lengthSquared = std::max(glm::dot(line, line), 1e-6f);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 offset = Vec2(x, y) - from;
            const float distance =
                glm::length(offset - line * clamp01(glm::dot(offset, line) / lengthSquared));
            // The larger value wins, so strokes that overlap do not add up.
            at(x, y) = std::max(at(x, y), 1.f - distance / reach);
        }
    }
}
