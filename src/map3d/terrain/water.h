// The ripples that move over rivers and the sea, by the clock of what moves on its own. The water's colour is
// painted with the ground.
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "map3d/map_geometry.h"

class ViewWater : public engine::Component {
public:
    static constexpr int kFrames = 8;

    /// One picture of the ripples, which repeats; a clear one when it is missing.
    static engine::TexturePtr frame(int index);

    /// Covers the open water of the running game's map, in place of any earlier surface.
    void build(const Config& config);

    void fixedUpdate(float seconds) override;

private:
    engine::MaterialPtr m_mat;
    std::vector<engine::TexturePtr> m_frames;
    int m_frame_idx = 0;
    float m_timer = 0.f;
};
