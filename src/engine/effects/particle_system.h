// Fire, smoke, sparks and dust: many short-lived sprites moved on the CPU.
#pragma once

#include <vector>

#include "engine/app/pace.h"
#include "engine/core/bounds.h"
#include "engine/effects/particle_settings.h"
#include "engine/scene/component.h"

namespace engine {

/// A white dot that fades toward its rim.
const SpritePtr& softDot();

/// An effect of several kinds of particle is a system with more systems on nodes below it: `play`, `stop`,
/// `clear` and `isPlaying` cover them all. Switching a system off clears it.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(ParticleSettings initial = {}) : settings(std::move(initial)) {}

    ParticleSettings settings;

    /// Starts a cycle of emission, unless one is under way.
    void play();
    /// Ends the emission; what is in the air lives on.
    void stop();
    /// Ends the emission and removes every particle.
    void clear();
    /// Emits at once, whether playing or not.
    void emit(int count);

    /// Emitting, or with particles still alive.
    bool isPlaying() const;
    /// Giving off new particles.
    bool isEmitting() const;
    bool isStopped() const { return !isPlaying(); }
    std::size_t particleCount() const { return m_particles.size(); }

    void update(float seconds) override;
    void draw(RenderList& list) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float lifetime;
        float size;
        float angle;
        float spin;
        float frameChoice;
        float age = 0.f;
    };

    void onEnable() override;
    void onDisable() override;
    void startCycle();
    void moveParticles(float seconds);
    void runEmitter(float seconds);
    const Sprite& frameOf(const Particle& particle) const;

    std::vector<Particle> m_particles;
    float m_time = 0.f;
    float m_owed = 0.f;  // the fraction of a particle that the rate has earned
    pace::Collected m_paced;
    bool m_emitting = false;
};

}  // namespace engine
