/*
 * Draws a sculpture into a square picture by parallel projection. Facets are split into triangles,
 * lit, turned for the view and exposed on a film that keeps the nearest colour and its depth for
 * each of nine samples per pixel. The outline compares finished depths, so it must follow the last
 * facet and precede the averaging into pixels. Smaller depths are nearer.
 */
#include "art/clay/likeness.h"

#include <algorithm>
#include <array>

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace art {
namespace {

constexpr int kSamples = 3;  // along a pixel's side
constexpr Spot kToSun{-0.48, 0.74, -0.47};
constexpr double kSkyLight = 0.68, kSunLight = 0.42;
constexpr double kNothing = 1e9;    // the depth where nothing is drawn
constexpr double kInkedGap = 0.16;  // of the span: a step in depth that earns a line

Spot rgb(const Color& color) { return {color.r, color.g, color.b}; }

struct Sample {
    Spot color{0};
    double depth = kNothing;
};

class Film {
public:
    explicit Film(int side) : m_side(side), m_samples(static_cast<size_t>(side * side)) {}

    /// Corners are in samples from the top left; a triangle seen from behind is left out.
    void expose(const std::array<Spot, 3>& at, const std::array<Spot, 3>& colors) {
        // Twice the signed area on the picture; with y running down it is positive for corners
        // that run clockwise, as a facet's do from outside.
        const auto area = [](Spot a, Spot b, Spot c) { return glm::cross(b - a, c - a).z; };
        const double whole = area(at[0], at[1], at[2]);
        if (whole <= 0) return;
        const glm::ivec3 low = glm::max(glm::min(at[0], glm::min(at[1], at[2])), 0.0);
        const glm::ivec3 high = glm::min(glm::max(at[0], glm::max(at[1], at[2])), m_side - 1.0);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Spot p{x + 0.5, y + 0.5, 0};
                // Each share is the area left when p replaces that corner, over the whole, so the
                // three add up to 1. A negative one puts p outside.
                const Spot share =
                    Spot{area(p, at[1], at[2]), area(at[0], p, at[2]), area(at[0], at[1], p)} / whole;
                const double depth = glm::dot(share, {at[0].z, at[1].z, at[2].z});
                if (std::min({share.x, share.y, share.z}) < 0 || depth >= sample(x, y).depth) continue;
                sample(x, y) = {colors[0] * share.x + colors[1] * share.y + colors[2] * share.z, depth};
            }
        }
    }

    /// Inks every sample that has something much nearer within `reach`.
    void outline(double reach, Spot ink) {
        constexpr int kDirections = 12;
        // Depths are read from a copy, or fresh ink would itself count as near and spread in the
        // later directions.
        Film drawn = *this;
        for (int direction = 0; direction < kDirections; ++direction) {
            const double angle = glm::radians(360.0 * direction / kDirections);
            const glm::ivec2 step = glm::round(glm::dvec2(std::cos(angle), std::sin(angle)) * reach);
            for (int y = std::max(0, -step.y); y < m_side - std::max(0, step.y); ++y) {
                for (int x = std::max(0, -step.x); x < m_side - std::max(0, step.x); ++x) {
                    const double beside = drawn.sample(x + step.x, y + step.y).depth;
                    // The ink lands on the farther sample, so the nearer shape keeps its full
                    // size. With 192 samples to a side the step must exceed 30.72; empty samples
                    // lie deep enough to be inked around a silhouette.
                    if (beside < drawn.sample(x, y).depth - kInkedGap * m_side) sample(x, y) = {ink, beside};
                }
            }
        }
    }

    Color pixel(int column, int row) {
        Spot sum{0};
        double covered = 0;
        for (int i = 0; i < kSamples * kSamples; ++i) {
            const Sample& one = sample(column * kSamples + i % kSamples, row * kSamples + i / kSamples);
            sum += glm::min(one.color, 1.0);
            covered += one.depth < kNothing;
        }
        // Only covered samples count towards the colour, so edges do not darken: three out of nine
        // give their own average at 1/3 coverage. The floor of 1 spares an empty pixel a division
        // by zero.
        sum /= std::max(covered, 1.0);
        return {sum.r, sum.g, sum.b, covered / (kSamples * kSamples)};
    }

private:
    Sample& sample(int x, int y) {
        return m_samples[static_cast<size_t>(y) * static_cast<size_t>(m_side) + static_cast<size_t>(x)];
    }

    int m_side;
    std::vector<Sample> m_samples;
};

void exposeFacet(Film& film, const Facet& facet, const Viewpoint& view) {
    const glm::dmat3 yaw = glm::rotate(glm::dmat4(1), glm::radians(view.yaw), {0, 1, 0});
    const glm::dmat3 pitch = glm::rotate(glm::dmat4(1), glm::radians(-view.pitch), {1, 0, 0});
    const double zoom = view.side / view.span;
    const Spot origin{view.side / 2.0, view.side - view.footing, 0};
    // Four corners become the triangles 0-1-2 and 0-2-3, a fan that fits convex facets.
    for (size_t last = 2; last < facet.corners.size(); ++last) {
        const std::array corners{facet.corners[0], facet.corners[last - 1], facet.corners[last]};
        // The normal takes the yaw but not the pitch, so a steeper view leaves the light on the
        // model unchanged.
        const Spot normal = yaw * glm::normalize(glm::cross(corners[1].spot - corners[0].spot,
                                                            corners[2].spot - corners[0].spot));
        const double light = kSkyLight + kSunLight * std::max(glm::dot(normal, kToSun), 0.0);
        std::array<Spot, 3> at, colors;
        for (size_t i = 0; i < corners.size(); ++i) {
            // y is negated because rows count downwards. With side 64 and footing 8 the model's
            // origin falls on pixel (32, 56), which is sample (96, 168).
            at[i] = (origin + pitch * yaw * corners[i].spot * Spot{zoom, -zoom, zoom}) * double{kSamples};
            colors[i] = rgb(corners[i].color) * (facet.team ? rgb(view.team) : Spot{1}) * light;
        }
        film.expose(at, colors);
    }
}

}  // namespace

Canvas likeness(const Sculpture& sculpture, const Viewpoint& view) {
    Film film(view.side * kSamples);
    for (const Limb& limb : sculpture.limbs)
        for (const Facet& facet : limb.facets) exposeFacet(film, facet, view);
    film.outline(view.inkWidth * kSamples, rgb(view.ink));

    Canvas canvas({1, 1}, view.side);
    canvas.setPixels([&](int x, int y) { return film.pixel(x, y); });
    return canvas;
}

}  // namespace art
