// Ways of moving a node: along an arc, along tiles or points, ballistically, or round and round.
#pragma once

#include <array>
#include <span>

#include "engine/anim/tween.h"
#include "engine/app/pace.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "map3d/view/view_base.h"
#include "state/map/grid_xy.h"

namespace ZTween {

/// Waits while the node moves to a place in its parent's space, rising by `height` half-way.
void move(engine::Node& go, engine::Vec3 local_dest_pos, float time, float height = 0.f,
          const engine::TweenStep& OnMove = {});

}  // namespace ZTween

struct TweenPath {
    float m_time = 0.3f;  // for each tile
    std::function<void(GridXY from, GridXY to)> onStep = {};

    /// Waits while the node walks the tiles. A double click on the map skips the steps not yet begun.
    void play(engine::Node& walker, std::span<const GridXY> path) const;
};

namespace EfTroopMoving {

/// Waits for `delay`, and then while the node walks through the world points, each shifted by `offset`.
void StartToMovingAsync(engine::Node& walker, std::span<const engine::Vec3> path, engine::Vec3 offset,
                        float delay);

}  // namespace EfTroopMoving

/// Throws its node, and switches it off when it has fallen below its parent.
class EfParabolic : public engine::Component {
public:
    void Play(engine::Vec3 velocity) { m_translation = velocity; }
    void fixedUpdate(float seconds) override;

private:
    void onDisable() override { m_translation.reset(); }

    std::optional<engine::Vec3> m_translation;
};

/// A strip along the node's x axis, whose pattern runs toward +x.
class EfBufLink : public engine::Component {
public:
    void setLenght(float length);
    void fixedUpdate(float seconds) override;

private:
    void onCreate() override;

    engine::MaterialPtr m_mat;
    engine::Vec2 m_v2_offset{0.f};
    engine::Vec2 m_v2_tilling{1.f};
};

/// Spins three parts, each by its own step every frame, while on screen; on a still screen they turn at the
/// clock of what moves on its own.
class EfChaos : public ViewBase {
public:
    explicit EfChaos(std::array<engine::Node*, 3> parts) : m_parts(parts) {}
    void lateUpdate(float seconds) override;

private:
    std::array<engine::Node*, 3> m_parts;
    int m_frames = 0;  // in sight since its parts last turned
};
