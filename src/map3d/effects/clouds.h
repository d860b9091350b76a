// The few clouds that drift past, just in front of the camera.
#pragma once

#include "map3d/effects/effect_pool.h"

class Clouds : public engine::Component {
public:
    /// Switched off, the clouds are hidden and stand still.
    void EnableCloud(bool enable);

    void fixedUpdate(float seconds) override;

private:
    struct Cloud {
        Lent object;
        engine::Vec3 speed;
        float age = 0.f;
        bool seen = false;
    };

    void onDestroy() override { m_drifting.clear(); }
    void launch();

    std::vector<Cloud> m_drifting;
};
