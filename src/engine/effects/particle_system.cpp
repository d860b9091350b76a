/*
 * Emits particles, moves them and removes them when their lifetime is over. `update` moves what is
 * in the air before it runs the emitter, so new particles stay at their starting point with age 0
 * until the next step. Positions and velocities are kept in the node's space or in the world
 * according to `followsNode`; emission and drawing both read that setting, so it must not change
 * while particles live.
 */
#include "engine/effects/particle_system.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

float randomIn(Range range) { return Rng::cosmetic().range(range.low, range.high); }

struct Launch {
    Vec3 position;
    Vec3 direction;
};

Vec3 randomLevelDirection() {
    const float angle = randomIn({0.f, 2.f * kPi});
    return {std::cos(angle), 0.f, std::sin(angle)};
}

/// Evenly spread over the directions whose y is at least `lowestY`.
Vec3 randomDirection(float lowestY) {
    // An even draw of y spreads points evenly over a sphere, since bands of equal height have
    // equal area. A y of 0.6 leaves a level part of length 0.8, so the direction has length 1.
    const float y = randomIn({lowestY, 1.f});
    return randomLevelDirection() * std::sqrt(std::max(0.f, 1.f - y * y)) + Vec3(0.f, y, 0.f);
}

Launch randomLaunch(const ParticleSettings& settings) {
    if (settings.shape == EmitterShape::Cone) {
        // The root keeps the disc evenly filled: a draw of 0.25 lands at half the radius, within
        // which lies a quarter of the area. The ball below takes a cube root for the same reason.
        const float fromAxis = settings.radius * std::sqrt(randomIn({0.f, 1.f}));
        return {randomLevelDirection() * fromAxis, randomDirection(std::cos(toRadians(settings.spread)))};
    }
    if (settings.shape == EmitterShape::Ring) {
        const Vec3 outward = randomLevelDirection();
        return {outward * settings.radius, outward};
    }
    const Vec3 outward = randomDirection(settings.shape == EmitterShape::Sphere ? -1.f : 0.f);
    return {outward * (settings.radius * std::cbrt(randomIn({0.f, 1.f}))), outward};
}

}  // namespace

void ParticleSystem::play() {
    for (ParticleSystem* system : node().all<ParticleSystem>()) system->startCycle();
}

void ParticleSystem::stop() {
    for (ParticleSystem* system : node().all<ParticleSystem>()) system->m_emitting = false;
}

void ParticleSystem::clear() {
    for (ParticleSystem* system : node().all<ParticleSystem>()) system->onDisable();
}

bool ParticleSystem::isPlaying() const {
    return std::ranges::any_of(node().all<ParticleSystem>(), [](const ParticleSystem* system) {
        return system->running() && (system->m_emitting || !system->m_particles.empty());
    });
}

bool ParticleSystem::isEmitting() const {
    return std::ranges::any_of(node().all<ParticleSystem>(), [](const ParticleSystem* system) {
        return system->running() && system->m_emitting;
    });
}

void ParticleSystem::onEnable() {
    if (settings.playOnEnable) startCycle();
}

void ParticleSystem::onDisable() {
    m_emitting = false;
    m_particles.clear();
}

void ParticleSystem::startCycle() {
    // A second `play` during a cycle must not rewind the clock, or its bursts would fire again.
    if (m_emitting) return;
    m_emitting = true;
    m_time = 0.f;
    m_owed = 0.f;
}

void ParticleSystem::emit(int count) {
    const Mat4 toSimulation = settings.followsNode ? Mat4(1.f) : node().worldMatrix();
    const float scale = glm::length(Vec3(toSimulation[0]));
    // Particles beyond the limit are dropped, not put off: with 250 alive of 256, a burst of 20
    // gives 6. A negative count emits nothing.
    count = std::min(count, settings.maxParticles - static_cast<int>(m_particles.size()));
    for (int i = 0; i < count; ++i) {
        const Launch launch = randomLaunch(settings);
        m_particles.push_back(
            {.position = toSimulation * Vec4(launch.position, 1.f),
             .velocity = toSimulation * Vec4(launch.direction * randomIn(settings.speed), 0.f),
             .lifetime = randomIn(settings.lifetime),
             .size = randomIn(settings.size) * scale,
             .angle = randomIn(settings.angle),
             .spin = randomIn(settings.spin),
             .frameChoice = randomIn({0.f, 1.f})});
    }
}

void ParticleSystem::update(float seconds) {
    if (settings.paced) {
        seconds = m_paced.add(seconds);
        if (seconds <= 0.f) return;
    }
    moveParticles(seconds);
    if (m_emitting) runEmitter(seconds);
}

void ParticleSystem::moveParticles(float seconds) {
    // The exponential makes drag independent of the step length: two steps of 0.1 s slow a
    // particle by the same factor as one of 0.2 s.
    const float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings.acceleration * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::runEmitter(float seconds) {
    const float from = m_time;
    m_time += seconds;
    for (const Burst& burst : settings.bursts) {
        // The start of the step counts and its end does not, so a burst on the border of two steps
        // fires once, and one at time 0 fires in the first.
        if (burst.time >= from && burst.time < m_time) emit(burst.count);
    }
    // With a duration of 1, a step from 0.9 to 1.2 earns 0.3 s of particles when looping, which
    // keeps the rate steady across cycles, but 0.1 s otherwise.
    m_owed += settings.rate * (settings.looping ? seconds : std::min(m_time, settings.duration) - from);
    const int due = static_cast<int>(m_owed);
    // What is left over waits for later steps: 1.6 owed emits 1 and keeps 0.6, so low rates work
    // at short steps too.
    m_owed -= static_cast<float>(due);
    emit(due);

    if (m_time < settings.duration) return;
    m_time = 0.f;
    m_emitting = settings.looping;
}

}  // namespace engine
