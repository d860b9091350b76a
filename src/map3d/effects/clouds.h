// The few clouds that drift past, just in front of the camera, by the clock of what moves on its own.
#pragma once

#include "engine/app/pace.h"
#include "engine/gfx/sprite.h"
#include "map3d/effects/effect_pool.h"

class Clouds : public engine::Component {
public:
    /// Picks the pictures that the clouds of this map are drawn from.
    void Init();
    /// Switched off, the clouds are hidden and stand still.
    void EnableCloud(bool enable);

    void fixedUpdate(float seconds) override;

private:
    struct Cloud {
        Lent object;
        engine::Vec3 speed;
    };

    void onDestroy() override { m_drifting.clear(); }
    void launch();

    std::vector<Cloud> m_drifting;
    std::vector<engine::SpritePtr> m_cloud_sprs;
    engine::pace::Collected m_paced;  // so that the clouds drift on the same frames as the flags move
};
