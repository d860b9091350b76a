/*
 * Plays an explosion on its node and holds up the calling task until the particles have ended. For
 * m_interval seconds two sprites at the bottom pulse in scale and colour while the particles and
 * the frame animation run.
 */
#include "map3d/effects/explosion.h"

#include <algorithm>

#include "base/scoped.h"
#include "base/tasks.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite_renderer.h"
#include "map3d/effects/frame_anims.h"
#include "map3d/effects/playback.h"

using namespace engine;

void EfExplosion::showPulse(float progress) {
    m_bottom1->node().setScale(glm::mix(bottom1_scale_from, bottom1_scale_to, progress));
    m_bottom2->node().setScale(glm::mix(bottom2_scale_from, bottom2_scale_to, progress));
    const Color color = lerp(m_color_from, m_color_to, progress);
    m_bottom1->color = color;
    m_bottom2->color = color;
}

// The flames run by themselves, holding on to the node while they do; both they and the particles are stopped
// however the wait ends.
void EfExplosion::Play(float scale) {
    const NodePtr alive = node().shared_from_this();
    node().setScale(Vec3(scale));
    float timer = m_interval;
    float pulse = m_interval_bottom;
    const Finally stop([this] {
        m_particle->stop();
        m_fire_anim->Stop();
    });
    m_particle->play();
    Fx::start([alive, flames = m_fire_anim] { flames->Play(); });
    while (timer > 0.f) {
        // The pulse counts down and then starts over from its first scale and colour: with an
        // interval of 0.5 seconds and 0.2 left, progress is 0.6. m_interval_bottom must be above
        // zero, as it divides.
        if (pulse <= 0.f) pulse = m_interval_bottom;
        showPulse(std::clamp((m_interval_bottom - pulse) / m_interval_bottom, 0.f, 1.f));
        const float step = tasks::deltaTime();
        pulse -= step;
        timer -= step;
        tasks::nextFrame();
    }
    // Play does not stop the particles before this wait, so their system must come to an end by
    // itself.
    tasks::until([this] { return !m_particle->isPlaying(); });
}
