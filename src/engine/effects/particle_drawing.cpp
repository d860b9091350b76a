/*
 * Turns a system's live particles into quads in a single triangle mesh of the render list. Each
 * particle's age gives its size and colour, its position becomes a world-space centre, and those
 * outside the view are dropped before `turned` or `stretched` lays out the quad's axes. The mesh
 * takes its texture from the first particle's frame, so all frames of a system must lie on one
 * texture.
 */
#include <algorithm>
#include <cmath>

#include "engine/effects/particle_system.h"
#include "engine/render/render_list.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// From a particle's centre to the middle of its right and top edges.
struct HalfAxes {
    Vec3 right;
    Vec3 up;
};

// Turns from `right` toward `up`: at 90 degrees a size of 2 gives `up` as the right half axis and
// `-right` as the upper one, both of length 1 for unit axes.
HalfAxes turned(Vec3 right, Vec3 up, float degrees, float size) {
    const float cosine = std::cos(toRadians(degrees)) * size * 0.5f;
    const float sine = std::sin(toRadians(degrees)) * size * 0.5f;
    return {right * cosine + up * sine, up * cosine - right * sine};
}

HalfAxes stretched(const View& view, Vec3 travel, float size) {
    const Vec2 onScreen(glm::dot(travel, view.right), glm::dot(travel, view.up));
    const float length = glm::length(onScreen);
    // Flight straight along the view has no direction on the screen; the picture then stands
    // upright instead of dividing by zero.
    const Vec2 along = length > 0.f ? onScreen / length : Vec2(0.f, 1.f);
    return {(view.right * along.y - view.up * along.x) * (size * 0.5f),
            (view.right * along.x + view.up * along.y) * ((size + length) * 0.5f)};
}

Image paintSoftDot() {
    constexpr int kSide = 64;
    Image image(kSide, kSide, PixelFormat::Alpha8);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float inward = clamp01(1.f - glm::length((Vec2(x, y) + 0.5f) * (2.f / kSide) - 1.f));
            image.setPixel(x, y, toColor32(kWhite.withAlpha(inward * inward * (3.f - 2.f * inward))));
        }
    }
    return image;
}

}  // namespace

const SpritePtr& softDot() {
    static const SpritePtr sprite = makeSprite(std::make_shared<Texture>(paintSoftDot()));
    return sprite;
}

const Sprite& ParticleSystem::frameOf(const Particle& particle) const {
    if (settings.frames.empty()) return *softDot();
    const float along = settings.randomFrame ? particle.frameChoice : particle.age / particle.lifetime;
    // Of 4 frames, 0.5 picks index 2; exactly 1 would give 4, which the next line holds to 3.
    const auto index = static_cast<std::size_t>(clamp01(along) * static_cast<float>(settings.frames.size()));
    return *settings.frames[std::min(index, settings.frames.size() - 1)];
}

void ParticleSystem::draw(RenderList& list) const {
    if (m_particles.empty()) return;
    const View& view = list.view();
    const Mat4 toWorld = settings.followsNode ? node().worldMatrix() : Mat4(1.f);
    // Particles left in the world got the node's scale when emitted, so here the identity matrix
    // gives them 1.
    const float scale = glm::length(Vec3(toWorld[0]));
    MeshData& triangles = list.addTriangles(*settings.material, frameOf(m_particles.front()).texture.get(),
                                            node().worldPosition());

    for (const Particle& particle : m_particles) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * scale * settings.sizeOverLife.at(life);
        const Vec3 center = toWorld * Vec4(particle.position, 1.f);
        const Vec3 travel = toWorld * Vec4(particle.velocity * settings.stretch, 0.f);
        // The margin leaves room for the corners of a turned quad and for the stretch.
        if (!view.frustum.touches(Bounds::around(center, glm::abs(travel) + 2.f * size))) continue;

        HalfAxes half{};
        switch (settings.facing) {
            case ParticleFacing::Camera: half = turned(view.right, view.up, particle.angle, size); break;
            case ParticleFacing::Ground:
                half = turned({1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, particle.angle, size);
                break;
            case ParticleFacing::Motion: half = stretched(view, travel, size); break;
        }
        triangles.addQuad({center - half.right - half.up, center - half.right + half.up,
                           center + half.right + half.up, center + half.right - half.up},
                          frameOf(particle).uv(), settings.colorOverLife.at(life));
    }
}

}  // namespace engine
