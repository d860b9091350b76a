// Bakes the ground shadows of built-in models. Each model is shown from above in four turns, white on white,
// with the shadow that a low sun throws; each picture is cropped to the shadow and saved as a PNG, and the
// model's meta document lists them by turn, as ModelHelper::LoadModeMeta reads it. It writes into the
// built-in resources, so it is of use only to developers.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/scene.h"
#include "engine/gfx/image.h"

namespace engine {
class Camera;
}

class SceneCombine : public engine::Scene {
public:
    /// The models that are baked, by resource path.
    static const std::vector<std::string> kModels;
    /// Where "sheshis/" is written; the built-in resources unless set.
    static inline std::filesystem::path outputRoot;

    SceneCombine();

    /// Bakes every model once.
    void start() override;
    void BakeShadows();

    /// The capture cut down to the shadow, by the same margin from every edge, so that the middle of the
    /// capture stays the middle of the picture. Nothing when there is no shadow in it.
    static std::optional<engine::Image> cropTexture(const engine::Image& capture);
    static void WalkChildren(engine::Node& node, const std::function<void(engine::Node&)>& action);

    int width = 400;
    int height = 400;

private:
    void BakeList(const std::vector<std::string>& paths, const std::vector<engine::NodePtr>& objects);
    engine::Image capture();

    engine::Camera* m_camera = nullptr;
};
