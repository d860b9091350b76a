/*
 * Cuts pictures to a disc or a many-cornered chart by giving them a mesh function. Both shapes
 * pass their own rule for a rim corner to `fanOf`, which puts the centre first, then the rim, and
 * joins them in triangles. A `fillPercent` below 1 leaves the fan open.
 */
#include "ui/framework/widgets/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/numeric.h"

using namespace engine;

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

Vec2 pointAt(float turns) { return {std::cos(turns * kFullTurn), std::sin(turns * kFullTurn)}; }

FlatMesh fanOf(int corners, float fraction, const std::function<FlatMesh::Vertex(int)>& corner) {
    const bool closed = fraction >= 1;
    // An open fan needs one rim point more than it has triangles: half of 8 corners gives 4 + 1 =
    // 5 points and 4 triangles.
    const int rim = closed ? corners : toInt(fraction * static_cast<float>(corners)) + 1;
    FlatMesh mesh;
    mesh.vertices.emplace_back();
    for (int i = 0; i < rim; ++i) mesh.vertices.push_back(corner(i));

    const auto last = static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    for (std::uint32_t i = 1; i < last; ++i) mesh.indices.insert(mesh.indices.end(), {0, i + 1, i});
    // Joins the last corner to the first, with the same winding as the others.
    if (closed && last > 0) mesh.indices.insert(mesh.indices.end(), {0, 1, last});
    return mesh;
}

}  // namespace

CircleImage::CircleImage(std::string name, SpriteRef sprite) : Picture(std::move(name), std::move(sprite)) {
    mesh([this](Vec2 size) { return fan(size); });
}

FlatMesh CircleImage::fan(Vec2 size) const {
    return fanOf(fillNum, fillPercent, [&](int i) {
        // The radius is half the width on both axes. On a 100 x 100 widget the point (50, 0) takes
        // (1, 0.5) from the sprite.
        const Vec2 point = pointAt(static_cast<float>(i) / static_cast<float>(fillNum)) * size.x / 2.0f;
        return FlatMesh::Vertex{point, Vec2{0.5f} + point / size};
    });
}

W5Image::W5Image(std::string name) : Picture(std::move(name), SpriteRef::white()) {
    mesh([this](Vec2 size) { return fan(size); });
}

void W5Image::UpdateVals(const std::array<float, kCorners>& values) {
    std::ranges::transform(values, m_vals.begin(), [](float value) { return std::min(value, kMostValue); });
}

FlatMesh W5Image::fan(Vec2 size) const {
    return fanOf(kCorners, fillPercent,
                 [&](int i) { return FlatMesh::Vertex{directionOf(i) * (m_vals[i] * size.x / 2)}; });
}

// The quarter turn puts corner 0 at (0, 1).
Vec2 W5Image::directionOf(int corner) { return pointAt(0.25f + static_cast<float>(corner) / kCorners); }
