// The two numbers from which a random game is dealt.
#pragma once

#include "frontend/scenes/front_scene.h"
#include "state/records/options.h"

class SceneRandomModeSetting : public BoardScene {
public:
    SceneRandomModeSetting();

private:
    void onOk() override;
    void onBack() override;

    RandomModeParam m_param;
};
