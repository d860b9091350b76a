// Pictures laid over the ground: shadows, auras and marks.
#pragma once

#include <functional>

#include "engine/gfx/texture.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Tells the decals on and below its node how high the ground is. Without one they lie at y = 0.
class Ground : public Component {
public:
    explicit Ground(std::function<float(float x, float z)> height) : heightAt(std::move(height)) {}

    std::function<float(float x, float z)> heightAt;  ///< in world space
};

/// A square under its node, whatever the node's height, turned with the node about the vertical.
class Decal : public Component {
public:
    explicit Decal(TexturePtr picture = nullptr, float halfSide = 1.f)
        : texture(std::move(picture)), size(halfSide) {}

    TexturePtr texture;  ///< null leaves the material's own
    float size;          ///< from the centre to an edge, in world units
    Color color = kWhite;
    std::shared_ptr<const Material> material = plainMaterial("decal");

    void draw(RenderList& list) const override;

private:
    void drape(Vec2 center, Vec2 halfRight) const;

    mutable MeshData m_draped;
    mutable Bounds m_bounds;
    mutable Vec4 m_drapedFor{0.f};
};

}  // namespace engine
