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
#include "engine/gfx/render_target.h"
#include "engine/gfx/sprite.h"
#include "engine/widgets/canvas.h"

namespace engine {
class Camera;
class Picture;
}  // namespace engine

class SceneCombine : public engine::Scene {
    engine::Canvas m_canvas;  // before the widgets that it holds

public:
    /// The models that are baked, by resource path.
    static const std::vector<std::string> kModels;
    /// Where "sheshis/" is written; the built-in resources unless set.
    static inline std::filesystem::path outputRoot;

    SceneCombine();

    /// Takes a picture of `m_cap_root` in a task of its own, and bakes every model once.
    void start() override;
    void BakeShadows();

    // Experiments, run by hand.

    /// The rectangle of `m_cap_root` on the screen, as a sprite that nobody keeps. Waits.
    void captureUi();
    static engine::SpritePtr CaptureByUI(const engine::Widget& widget);
    /// Draws the camera once into a new target of `width` by `height`, in place of the last one.
    engine::RenderTargetPtr CaptureCamera();
    /// Blends the four splat pictures by `m_mask` into 1024 by 1024 pixels and shows the result, at the
    /// size of the mask, in `output_image`. Needs GL.
    engine::SpritePtr test_blit();

    /// The capture cut down to the shadow, by the same margin from every edge, so that the middle of the
    /// capture stays the middle of the picture. Nothing when there is no shadow in it.
    static std::optional<engine::Image> cropTexture(const engine::Image& capture);
    static void WalkChildren(engine::Node& node, const std::function<void(engine::Node&)>& action);

    int width = 400;
    int height = 400;

    engine::Picture& m_cap_root;
    engine::Picture& output_image;
    engine::TexturePtr m_mask;
    engine::TexturePtr splat0, splat1, splat2, splat3;
    engine::RenderTargetPtr CameraRT;

private:
    void BakeList(const std::vector<std::string>& paths, const std::vector<engine::NodePtr>& objects);
    engine::Image capture();

    engine::Camera* m_camera = nullptr;
};
