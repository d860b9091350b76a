// The screens of earlier games: the saved ones, and the record of those that were won.
#pragma once

#include "frontend/scenes/front_scene.h"

class SceneLoadgame : public FrontScene {
public:
    SceneLoadgame() : FrontScene(SCENE_NAME::LOADGAME, "pictures/menu") {}

    void start() override;
};

class SceneHistory : public BoardScene {
public:
    SceneHistory();

private:
    void onBack() override;
};
