// The soldiers of an army: flat pictures that face the camera, one at each active child of the node.
#pragma once

#include <map>

#include "engine/app/pace.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/node.h"
#include "state/records/const/armies.h"
#include "state/records/const/places.h"

namespace ViewArmyAnimatorHelper {

/// The walk of an arm in one direction, from the army atlas. Throws for a weapon that has no figures.
std::vector<engine::SpritePtr> GetArmyAnimationFrameOffset(CONST::WEAPON weapon, CONST::MAP_DIR dir);

}  // namespace ViewArmyAnimatorHelper

class Figures : public engine::Component {
public:
    explicit Figures(CONST::WEAPON weapon) : m_weapon(weapon) {}

    /// A script's pictures. A direction that has any shows them in place of the atlas's.
    std::map<CONST::MAP_DIR, std::vector<engine::TexturePtr>> m_custom_frames;
    engine::Color dye = engine::kWhite;

    void face(CONST::MAP_DIR dir);
    void play();
    void stop() { m_playing = false; }

    void lateUpdate(float seconds) override;
    void draw(engine::RenderList& list) const override;

private:
    void onCreate() override;

    CONST::WEAPON m_weapon;
    CONST::MAP_DIR m_dir{};
    std::vector<engine::SpritePtr> m_frames;
    bool m_playing = true;
    float m_time = 0.f;
    engine::pace::Collected m_paced;  // so that the next picture shows on the same frame as the flags move
};
