// A burst of flame on a tile, with debris and smoke, over two rings that spread on the ground and fade.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class EfSpriteAnim;

class EfExplosion : public engine::Component {
public:
    /// Waits while the rings pulse and then until the debris has settled. The whole effect, rings
    /// included, is `scale` times its size.
    void Play(float scale);

    // Set by the template.
    EfSpriteAnim* m_fire_anim = nullptr;
    engine::ParticleSystem* m_particle = nullptr;
    engine::SpriteRenderer* m_bottom1 = nullptr;
    engine::SpriteRenderer* m_bottom2 = nullptr;

    float m_interval = 1.f;          // how long the rings pulse, in seconds
    float m_interval_bottom = 0.5f;  // one pulse
    engine::Vec3 bottom1_scale_from{3.f, 3.f, 1.f};
    engine::Vec3 bottom1_scale_to{4.f, 4.f, 1.f};
    engine::Vec3 bottom2_scale_from{2.f, 2.f, 1.f};
    engine::Vec3 bottom2_scale_to{5.f, 5.f, 1.f};
    engine::Color m_color_from{1.f, 1.f, 1.f, 1.f};
    engine::Color m_color_to{1.f, 1.f, 1.f, 0.1f};

private:
    void showPulse(float progress);
};
