// A view of the scene from a node, along its +z. Projection and picking work without GL.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/bounds.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Material;
class RenderTarget;

class Camera : public Component {
public:
    float fieldOfView = 60.f;  ///< degrees from the bottom edge to the top
    /// Half the height seen, for a view without perspective.
    std::optional<float> orthographicSize;
    float nearPlane = 0.3f;
    float farPlane = 1000.f;
    Color background = kBlack;
    LayerMask layers = kAllLayers;

    /// Where the picture goes in place of the screen; such cameras draw first.
    std::shared_ptr<RenderTarget> target;
    /// Draws everything with this material, as for a silhouette.
    std::shared_ptr<const Material> replacement;
    /// Works the finished picture over. It must fill `destination`.
    std::function<void(RenderTarget& source, RenderTarget& destination)> postEffect;
    /// Shows one picture again and again until the camera moves: a blur behind a dialog is paid for once.
    bool still = false;

    IVec2 pixelSize() const;
    Mat4 viewProjection() const;

    // A screen point is in pixels and a viewport point in 0..1, both from the bottom left.
    // Their z is the distance in front of the camera, along its axis.
    Vec3 worldToScreen(Vec3 world) const;
    Vec3 screenToWorld(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    Ray rayThrough(Vec2 pixel) const;
    bool sees(const Bounds& world) const;

private:
    friend class Renderer;

    struct Lens {
        Mat4 pose{0.f};
        Vec4 settings{0.f};
        IVec2 pixels{0};
        bool orthographic = false;

        bool operator==(const Lens&) const = default;
    };

    /// Views ask for hundreds of screen points a frame, so the matrices are kept until the lens changes.
    void refresh() const;
    Vec2 halfExtentAt(float distance) const;

    mutable Lens m_lens;
    mutable Mat4 m_toWorld{1.f};
    mutable Mat4 m_view{1.f};
    mutable Mat4 m_viewProjection{1.f};
    std::shared_ptr<RenderTarget> m_stillPicture;
    Lens m_stillLens;
};

}  // namespace engine
