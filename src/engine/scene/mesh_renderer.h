// Shows a mesh at a node.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer : public Component {
public:
    explicit MeshRenderer(MeshPtr shape = nullptr, MaterialPtr look = nullptr);

    MeshPtr mesh;
    MaterialPtr material;
    /// Multiplies the colours. Unlike a material of its own, a tint does not cost a draw call.
    Color tint = kWhite;
    /// Whatever else the shader takes from each copy, as `a_detail`, such as the layer of a texture array.
    Vec4 detail{0.f};

    /// The material, first replaced by a copy when anything else holds it.
    Material& ownMaterial();

    void draw(RenderList& list) const override;
};

}  // namespace engine
