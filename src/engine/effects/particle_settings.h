// How a particle system emits, moves and shows its particles. Made for designated initialisers.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/gfx/sprite.h"
#include "engine/render/material.h"

namespace engine {

/// Each particle draws its own value between the two.
struct Range {
    constexpr Range(float value) : low(value), high(value) {}  // NOLINT(google-explicit-constructor)
    constexpr Range(float from, float to) : low(from), high(to) {}

    float low;
    float high;
};

/// Where particles start and which way they set off, in the node's space.
enum class EmitterShape {
    Cone,        ///< on a level disc of `radius`; upward, within `spread` degrees
    Sphere,      ///< inside a ball; outward
    Hemisphere,  ///< inside its upper half; outward
    Ring,        ///< on a level circle; outward along the ground (inward with a negative speed)
};

enum class ParticleFacing {
    Camera,
    Ground,
    Motion,  ///< toward the camera, with the picture's top pointing the way it flies
};

struct Burst {
    float time = 0.f;
    int count = 0;
};

struct ParticleSettings {
    float duration = 1.f;  ///< of one cycle of emission
    bool looping = false;
    bool playOnEnable = false;
    float rate = 0.f;  ///< particles a second
    std::vector<Burst> bursts{};
    int maxParticles = 256;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0.f;
    float spread = 15.f;
    bool followsNode = false;  ///< false leaves particles behind in the world as the node moves
    /// Moves at the steps of the clock of what moves on its own (`engine/app/pace.h`): for what lingers for
    /// as long as it is shown, such as the dust about an army that stands, not for a passing effect.
    bool paced = false;

    Range lifetime = 1.f;
    Range speed = 1.f;
    Vec3 acceleration{0.f};  ///< gravity, lift or wind
    float drag = 0.f;        ///< how fast speed dies away: to about a third in 1 / drag seconds

    Range size = 0.5f;
    Range angle = 0.f;  ///< degrees
    Range spin = 0.f;   ///< degrees a second
    Curve<float> sizeOverLife = Curve<float>::constant(1.f);
    Gradient colorOverLife = Gradient::constant(kWhite);

    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0.1f;  ///< with `Motion`, the seconds of flight added to the length
    /// Sprites of one texture, shown one after another over a life. None gives a soft round dot.
    std::vector<SpritePtr> frames{};
    bool randomFrame = false;  ///< each particle keeps one of the frames instead
    std::shared_ptr<const Material> material = plainMaterial("transparent");
};

}  // namespace engine
