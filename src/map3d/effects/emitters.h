// The makings of the battle effects: a few kinds of emitter, each with one of a few pictures.
#pragma once

#include "engine/effects/particle_settings.h"
#include "engine/scene/node.h"

namespace Fx {

/// One kind of particle within an effect, and where on the effect it starts.
struct Emitter {
    engine::ParticleSettings particles;
    float height = 0.f;
    bool forward = false;  // emits along the effect's +x, not upward

    Emitter raised(float by) const;
    /// Its burst comes this much later.
    Emitter after(float seconds) const;
    /// It moves by the clock of what moves on its own, for what lingers for as long as it is shown.
    Emitter paced() const;
};

/// The duration of an effect that goes on until it is stopped.
inline constexpr float kLasting = 0.f;

/// Gives the node one particle system that plays them all, from the moment the node is active.
/// Unless the effect is lasting, the streams end in time for their last particle to die within `seconds`.
void addEmitters(engine::Node& node, float seconds, const std::vector<Emitter>& emitters);

/// A picture of the effects, this many world units wide. Null when the art has none of that name.
engine::SpritePtr picture(std::string_view name, float width = 1.f);

/// Blows and flames come in the thick of an army, whose figures would hide them: this draws over them.
std::shared_ptr<const engine::Material> inFront();

/// Full strength for most of a life, then gone.
engine::Gradient fading(engine::Color color);

// Bursts.
Emitter flash(engine::Color color, float size, std::string_view shape = "star");
Emitter sparks(engine::Color color, int count, float speed);
Emitter shockwave(engine::Color color, float size, std::string_view shape = "ring");
Emitter puffs(engine::Color color, int count, float speed, float size = 1.f);
Emitter debris(std::string_view shape, engine::Color color, int count, float speed, float size);
Emitter fireball(int count);

// Streams, at so many particles a second.
Emitter flames(float rate, float radius, float size);
Emitter smoke(engine::Color color, float rate);
Emitter rising(std::string_view shape, engine::Color color, float rate, float size, float speed = 2.f);
Emitter dustTrail(engine::Color color, float rate, float size);
Emitter ripples(engine::Color color, float rate, float radius, float size);
Emitter fireJet();

}  // namespace Fx
