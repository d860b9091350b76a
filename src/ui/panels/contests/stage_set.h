// The set on which a duel or a debate is played: a painted backdrop, a camera, and room for two figures.
#pragma once

#include <functional>

#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "ports/stage_side.h"
#include "ui/panels/scene_mode.h"

/// 0 for the challenger, who stands on the left.
constexpr std::size_t indexOf(ports::Side side) { return side == ports::Side::A ? 0 : 1; }
/// -1 on the left, 1 on the right.
constexpr float signOf(ports::Side side) { return side == ports::Side::A ? -1.f : 1.f; }

inline constexpr std::array kBothSides{ports::Side::A, ports::Side::B};

/// Its node is switched off, and so costs nothing, until the set is entered.
class StageSet : public engine::Component {
public:
    StageSet(SCENEMODE mode, std::string backdrop) : m_mode(mode), m_picture(std::move(backdrop)) {}

    engine::Camera& camera() const { return *m_camera; }

    /// These wait for the change of mode, and call `whileCovered` when nothing can be seen.
    void enter(const std::function<void()>& whileCovered);
    void leave(const std::function<void()>& whileCovered);

    /// The flash of a blow. Does not wait.
    void playAttackLight(engine::Vec3 position);

    /// Waits while the result slides in over the heads of the figures. It stays until the set is left.
    static void showBanner(const std::string& words);

    static engine::Node& addModel(engine::Node& parent, const std::string& path);
    static void addShadow(engine::Node& figure, engine::Vec2 size);

    void lateUpdate(float seconds) override;

private:
    void onCreate() override;

    SCENEMODE m_mode;
    std::string m_picture;
    engine::Camera* m_camera = nullptr;
    engine::Node* m_backdrop = nullptr;
    engine::Node* m_attacklight = nullptr;
};
