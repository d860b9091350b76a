/*
 * Runs through lists of sprites in two ways: a waiting loop that hands each frame to a virtual
 * `show`, and a picture that works out its frame from the time summed over its updates.
 */
#include "map3d/effects/frame_anims.h"

#include "base/scoped.h"
#include "base/tasks.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite_renderer.h"

using namespace engine;

void FrameAnim::Play() {
    Stop();
    // The local copy keeps the flag alive if the object goes during a wait. Each call makes a new
    // flag, so a later `Play` ends this loop and this one cannot clear the newer flag. An empty
    // list starts as false, which also keeps the modulo below from dividing by zero.
    const auto playing = m_playing = std::make_shared<bool>(!m_frames.empty());
    const Finally finish([&] { *playing = false; });
    for (std::size_t index = 0; *playing; ++index) {
        if (index == m_frames.size() && m_looptype == LOOPTYPE::ONCE) return;
        show(m_frames[index % m_frames.size()]);
        tasks::delay(m_interval);
    }
}

void EfSpriteAnim::show(const SpritePtr& frame) { node().getOrAdd<SpriteRenderer>().sprite = frame; }

void EfFrameAnim::show(const SpritePtr& frame) {
    node().getOrAdd<MeshRenderer>().ownMaterial().set("_MainTex", frame->texture);
}

void EFImageAnim::show(const SpritePtr& frame) { m_img.sprite(frame); }

void EfUISpriteAnim::Play() {
    m_time = 0.f;
    m_completed = m_frames.empty();
    if (!m_completed) sprite(m_frames.front());
}

void EfUISpriteAnim::becameVisible() {
    if (autoplay) Play();
}

void EfUISpriteAnim::update(float seconds) {
    if (m_completed) return;
    m_time += seconds;
    // With 0.1 s a frame, 0.25 s gives index 2.
    const auto index = static_cast<std::size_t>(m_time / m_interval);
    if (index >= m_frames.size() && m_looptype == LOOPTYPE::ONCE) return Stop();
    sprite(m_frames[index % m_frames.size()]);
}
