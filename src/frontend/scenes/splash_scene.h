// The first scene: what is done once in a run, and the splash screens.
#pragma once

#include "frontend/scenes/front_scene.h"

class ScenePreStart : public FrontScene {
public:
    ScenePreStart() : FrontScene(SCENE_NAME::PRESTART, {}) {}

    void start() override;

private:
    void ShowSplashes();
};
