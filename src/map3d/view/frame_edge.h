// Thin black lines along a model's borders and creases.
#pragma once

#include "engine/effects/ribbons.h"
#include "engine/render/mesh.h"

class ViewObjectFrameEdge : public engine::Line {
public:
    /// Outlines the meshes at and below the node. All objects of one model share the work.
    void Init(const std::string& model);

    /// Two points for each edge that has one face, or two at more than two degrees.
    static std::vector<engine::Vec3> outlineOf(const engine::MeshData& mesh);
};
