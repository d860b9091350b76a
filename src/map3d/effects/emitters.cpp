/*
 * Builds particle effects from small recipes. A recipe function returns an Emitter by value, so
 * callers can adjust it with raised, after or paced, and several recipes start from another and
 * override some of its fields. addEmitters then turns a list of them into child nodes with a
 * particle system each. It sets looping and duration itself, and for passing effects mostly the
 * material too, whatever the recipe says.
 */
#include "map3d/effects/emitters.h"

#include "engine/effects/particle_system.h"
#include "engine/widgets/sprite_ref.h"

using namespace engine;

namespace Fx {
namespace {

constexpr Range kAnyAngle{0.f, 360.f};
constexpr Vec3 kGravity{0.f, -11.f, 0.f};
constexpr float kAboveGround = 0.15f;

std::vector<SpritePtr> frames(std::initializer_list<std::string_view> names) {
    std::vector<SpritePtr> found;
    for (const std::string_view name : names) {
        if (SpritePtr sprite = picture(name)) found.push_back(std::move(sprite));
    }
    return found;
}

// Leans to the low side: 2 gives 1.4 to 2.4.
Range around(float value) { return {value * 0.7f, value * 1.2f}; }

Gradient swelling(Color color) {
    return {{0.f, color.withAlpha(0.f)}, {0.2f, color}, {1.f, color.withAlpha(0.f)}};
}

Gradient burning() {
    return {{0.f, Color::rgb(0xfff0a0).withAlpha(0.5f)},
            {0.15f, Color::rgb(0xffd04a)},
            {0.45f, Color::rgb(0xf47a1c)},
            {0.8f, Color::rgb(0xc8341a).withAlpha(0.85f)},
            {1.f, Color::rgb(0x7a1c10).withAlpha(0.f)}};
}

}  // namespace

std::shared_ptr<const Material> inFront() {
    static const MaterialPtr material = [] {
        MaterialPtr made = makeMaterial("transparent");
        made->state.depthTest = false;
        return made;
    }();
    return material;
}

Emitter Emitter::raised(float by) const {
    Emitter moved = *this;
    moved.height += by;
    return moved;
}

Emitter Emitter::paced() const {
    Emitter lingering = *this;
    lingering.particles.paced = true;
    return lingering;
}

// Shifts bursts only; a stream's rate is untouched. The seconds given to addEmitters have to cover
// the delay and the life that follows it.
Emitter Emitter::after(float seconds) const {
    Emitter later = *this;
    for (Burst& burst : later.particles.bursts) burst.time += seconds;
    return later;
}

void addEmitters(Node& node, float seconds, const std::vector<Emitter>& emitters) {
    const bool lasting = seconds == kLasting;
    const float cycle = lasting ? 1.f : seconds;
    // Carries the effect's whole duration on the node itself, where EFPlayParticle reads how long
    // to wait.
    node.add<ParticleSystem>(ParticleSettings{.duration = cycle, .looping = lasting, .playOnEnable = true});
    for (const Emitter& emitter : emitters) {
        ParticleSettings settings = emitter.particles;
        // Passing effects draw over the figures, apart from what lies on the ground. Among lasting
        // ones only the recipes that set this material themselves, flames and fireJet, do so.
        if (!lasting && settings.facing != ParticleFacing::Ground) settings.material = inFront();
        settings.playOnEnable = true;
        settings.looping = lasting;
        // A stream stops early by its longest life: flames over 2 seconds emit for 2 - 0.85 =
        // 1.15. So the effect must last longer than that life, which for smoke is 1.7.
        settings.duration = settings.rate > 0.f && !lasting ? cycle - settings.lifetime.high : cycle;
        Node& source = node.addChild("emitter");
        // Turning by -90 degrees about z brings the emitter's up axis onto +x.
        source.setTransform({{0.f, emitter.height, 0.f}, {0.f, 0.f, emitter.forward ? -90.f : 0.f}});
        source.add<ParticleSystem>(std::move(settings));
    }
}

SpritePtr picture(std::string_view name, float width) {
    const SpritePtr shared = findSprite("fx_" + std::string(name));
    if (!shared) return nullptr;
    // The found sprite is shared, so its scale is changed on a copy.
    auto sprite = std::make_shared<Sprite>(*shared);
    sprite->pixelsPerUnit = (sprite->rect.max().x - sprite->rect.min().x) / width;
    return sprite;
}

Gradient fading(Color color) { return {{0.55f, color}, {1.f, color.withAlpha(0.f)}}; }

// One still picture that jumps to its size within a quarter of its life, then creeps on: for size
// 2 it goes from 1.2 to 2 in 0.075 seconds and ends at 2.2.
Emitter flash(Color color, float size, std::string_view shape) {
    return {{.bursts = {{0.f, 1}},
             .lifetime = 0.3f,
             .speed = 0.f,
             .size = size,
             .sizeOverLife = {{0.f, 0.6f}, {0.25f, 1.f}, {1.f, 1.1f}},
             .colorOverLife = fading(color),
             .frames = frames({shape})}};
}

Emitter sparks(Color color, int count, float speed) {
    return {{.bursts = {{0.f, count}},
             .shape = EmitterShape::Sphere,
             .radius = 0.15f,
             .lifetime = {0.3f, 0.5f},
             .speed = around(speed),
             .drag = 3.f,
             .size = around(0.5f),
             .colorOverLife = fading(color),
             .facing = ParticleFacing::Motion,
             .frames = frames({"spark"})}};
}

Emitter shockwave(Color color, float size, std::string_view shape) {
    return {{.bursts = {{0.f, 1}},
             .lifetime = 0.5f,
             .speed = 0.f,
             .size = size,
             .spin = 400.f,
             .sizeOverLife = {{0.f, 0.25f}, {0.4f, 0.8f}, {1.f, 1.f}},
             .colorOverLife = fading(color),
             .facing = ParticleFacing::Ground,
             .frames = frames({shape})},
            kAboveGround};
}

// fireball, fireJet and dustTrail are built on this, so a change here reaches them too.
Emitter puffs(Color color, int count, float speed, float size) {
    return {{.bursts = {{0.f, count}},
             .shape = EmitterShape::Ring,
             .radius = 0.35f,
             .lifetime = {0.5f, 0.8f},
             .speed = around(speed),
             .acceleration = {0.f, 2.f, 0.f},
             .drag = 3.f,
             .size = around(size),
             .angle = {-30.f, 30.f},
             .sizeOverLife = {{0.f, 0.5f}, {1.f, 1.2f}},
             .colorOverLife = fading(color.withAlpha(0.9f)),
             .frames = frames({"puff"})},
            0.35f};
}

// Gravity turns the pieces within their life: one thrown straight up at 5 starts to fall after 5 /
// 11 = 0.45 seconds, and lives for 0.5 to 0.8.
Emitter debris(std::string_view shape, Color color, int count, float speed, float size) {
    return {{.bursts = {{0.f, count}},
             .radius = 0.3f,
             .spread = 45.f,
             .lifetime = {0.5f, 0.8f},
             .speed = around(speed),
             .acceleration = kGravity,
             .size = around(size),
             .angle = kAnyAngle,
             .spin = {-300.f, 300.f},
             .colorOverLife = fading(color),
             .frames = frames({shape})}};
}

Emitter fireball(int count) {
    Emitter ball = puffs(kWhite, count, 2.5f, 1.4f);
    ball.particles.shape = EmitterShape::Hemisphere;
    ball.particles.colorOverLife = burning();
    return ball;
}

Emitter flames(float rate, float radius, float size) {
    return {{.rate = rate,
             .radius = radius,
             .spread = 8.f,
             .lifetime = {0.55f, 0.85f},
             .speed = {0.5f, 1.f},
             .size = around(size),
             .angle = {-8.f, 8.f},
             .sizeOverLife = {{0.f, 0.6f}, {0.3f, 1.f}, {1.f, 0.45f}},
             .colorOverLife = burning(),
             .frames = frames({"flame", "flame_2"}),
             .randomFrame = true,
             .material = inFront()},
            size * 0.35f};
}

Emitter smoke(Color color, float rate) {
    return {{.rate = rate,
             .radius = 0.35f,
             .lifetime = {1.2f, 1.7f},
             .speed = {0.7f, 1.f},
             .acceleration = {0.35f, 0.f, 0.f},
             .size = around(1.2f),
             .angle = {-30.f, 30.f},
             .sizeOverLife = {{0.f, 0.5f}, {1.f, 1.3f}},
             .colorOverLife = swelling(color.withAlpha(0.55f)),
             .frames = frames({"puff"})},
            1.f};
}

Emitter rising(std::string_view shape, Color color, float rate, float size, float speed) {
    return {{.rate = rate,
             .radius = 0.8f,
             .spread = 3.f,
             .lifetime = {0.4f, 0.6f},
             .speed = around(speed),
             .size = around(size),
             .colorOverLife = fading(color),
             .frames = frames({shape})},
            0.4f};
}

Emitter dustTrail(Color color, float rate, float size) {
    Emitter trail = puffs(color, 0, 0.6f, size);
    trail.particles.rate = rate;
    trail.particles.colorOverLife = swelling(color.withAlpha(0.85f));
    return trail;
}

Emitter ripples(Color color, float rate, float radius, float size) {
    Emitter rings = shockwave(color, size);
    // Without this the burst of the shockwave would add one more ring to the stream.
    rings.particles.bursts.clear();
    rings.particles.rate = rate;
    rings.particles.radius = radius;
    return rings;
}

Emitter fireJet() {
    Emitter jet = fireball(0);
    jet.particles.rate = 45.f;
    jet.particles.shape = EmitterShape::Cone;
    jet.particles.radius = 0.05f;
    jet.particles.spread = 12.f;
    jet.particles.speed = {7.f, 9.f};
    jet.particles.drag = 1.6f;
    // With a size of about 1.4 kept from the fireball, the flames leave at 0.14 and swell to 1.54
    // on their way.
    jet.particles.sizeOverLife = {{0.f, 0.1f}, {1.f, 1.1f}};
    jet.particles.material = inFront();
    jet.height = 0.6f;
    jet.forward = true;
    return jet;
}

}  // namespace Fx
