/*
 * Builds solids as lists of polygons by stacking rings of corners and joining neighbouring rings
 * with quads. box, lathe and slab hand finished rings to loft, while roof lofts its upper part and
 * adds the eaves itself. Faces go through add, which drops merged corners, so a ring may shrink to
 * a line or a point.
 */
#include "art/clay/solids.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include <glm/geometric.hpp>

namespace art {
namespace {

constexpr double kTiny = 1e-6;

/// Adds a polygon without its repeated corners, unless nothing is left of it.
void add(Solid& solid, Polygon polygon) {
    const auto same = [](Spot a, Spot b) { return glm::distance(a, b) < kTiny; };
    polygon.erase(std::unique(polygon.begin(), polygon.end(), same), polygon.end());
    // The polygon is a loop, so the last corner must also be compared with the first. The lid p,
    // q, q, p over a roof's ridge shrinks to p, q and is dropped.
    if (same(polygon.front(), polygon.back())) polygon.pop_back();
    if (polygon.size() >= 3) solid.push_back(std::move(polygon));
}

/// The skin over rings of as many corners each, which run against the clock seen from the last, and a lid.
Solid loft(const std::vector<Polygon>& rings, bool closedBelow) {
    Solid solid;
    for (size_t level = 1; level < rings.size(); ++level) {
        const Polygon &low = rings[level - 1], &high = rings[level];
        for (size_t i = 0; i < low.size(); ++i) {
            const size_t next = (i + 1) % low.size();
            add(solid, {low[i], high[i], high[next], low[next]});
        }
    }
    add(solid, {rings.back().rbegin(), rings.back().rend()});
    if (closedBelow) add(solid, rings.front());
    return solid;
}

Polygon rectangle(double width, double height, double depth) {
    const double x = width / 2, z = depth / 2;
    return {{-x, height, -z}, {x, height, -z}, {x, height, z}, {-x, height, z}};
}

/// A path has points all along its straight lines, for the brush; a solid needs only the corners.
Polygon cornersOf(Polygon outline) {
    // Walking backwards keeps the indices still to visit valid after an erase. An outline that
    // lies on one line loses all its points and is refused below.
    for (size_t i = outline.size(); i-- > 0;) {
        const Spot before = outline[(i + outline.size() - 1) % outline.size()];
        const Spot after = outline[(i + 1) % outline.size()];
        if (glm::length(glm::cross(outline[i] - before, after - outline[i])) < kTiny * kTiny)
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (outline.empty()) throw std::runtime_error("an outline must enclose something");
    return outline;
}

}  // namespace

Solid box(Spot size, double inset) {
    return loft({rectangle(size.x, 0, size.z), rectangle(size.x - 2 * inset, size.y, size.z - 2 * inset)},
                false);
}

Solid lathe(const std::vector<Girth>& profile, int sides, bool closedBelow) {
    std::vector<Polygon> rings;
    for (const auto [radius, height] : profile) {
        Polygon& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            // The half step turns flat sides towards the axes when there are four: with radius 1
            // the corners lie at x and z of ±0.71.
            const double angle = std::numbers::pi * (2 * i + 1) / sides;
            ring.emplace_back(radius * std::cos(angle), height, radius * std::sin(angle));
        }
    }
    return loft(rings, closedBelow);
}

Solid roof(Spot size, double ridgeLength) {
    constexpr double kUpturn = 0.26, kKneeHeight = 0.4, kKneeReach = 0.5, kEaveReach = 0.88;
    const Polygon tips = rectangle(size.x, size.y * kUpturn, size.z);
    const Polygon knees = rectangle(ridgeLength + (size.x - ridgeLength) * kKneeReach, size.y * kKneeHeight,
                                    size.z * kKneeReach);
    Solid solid = loft({knees, rectangle(ridgeLength, size.y, 0)}, false);
    for (size_t i = 0; i < tips.size(); ++i) {
        const size_t next = (i + 1) % tips.size();
        // The middle factor drops the eave to y = 0 while the tips stay up: for size (10, 4, 6) a
        // long edge's middle lies at z = ±2.64, and the tips at y = 1.04, z = ±3.
        const Spot eave = (tips[i] + tips[next]) * Spot(kEaveReach / 2, 0, kEaveReach / 2);
        add(solid, {tips[i], knees[i], eave});
        add(solid, {eave, knees[i], knees[next]});
        add(solid, {eave, knees[next], tips[next]});
    }
    return solid;
}

Solid slab(Polygon outline, double thickness) {
    outline = cornersOf(std::move(outline));
    Spot area{0};
    for (size_t i = 0; i < outline.size(); ++i)
        area += glm::cross(outline[i], outline[(i + 1) % outline.size()]);
    // The sum is twice the area, along z. For (0,0), (1,0), (1,1), (0,1) it is 2, so the order is
    // reversed to turn like the rings of rectangle and lathe.
    if (area.z > 0) std::ranges::reverse(outline);
    std::vector<Polygon> sides{outline, outline};
    for (Spot& spot : sides[0]) spot.z = -thickness / 2;
    for (Spot& spot : sides[1]) spot.z = thickness / 2;
    return loft(sides, true);
}

}  // namespace art
