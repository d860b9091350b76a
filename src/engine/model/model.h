// Models made of named rigid parts, and the two text formats they come in. See docs/engine.md.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

struct ModelPart {
    std::string name;
    std::optional<std::size_t> parent{};  ///< an earlier part
    Vec3 pivot{0.f};                      ///< in the model's space
    MeshPtr mesh{};                       ///< around the pivot; null for a part that only marks a place
};

struct Model {
    std::vector<ModelPart> parts;
    std::shared_ptr<const std::vector<Clip>> clips;

    /// A node with a node below it for each part, and a `ClipPlayer` when there are clips. The meshes are
    /// shared. Without a material, so is `defaultModelMaterial`.
    NodePtr instantiate(std::string name, const MaterialPtr& material = nullptr) const;

    /// All parts at rest as one mesh, for `MeshData::append`.
    MeshData merged() const;
};

const MaterialPtr& defaultModelMaterial();

/// Reads the game's own format. Throws std::runtime_error naming the line at fault.
Model parseModel(std::string_view text);

/// Reads Wavefront OBJ, a part for each object, mirroring x into our left-handed space. Opens no material
/// file. Gives nothing for a text without faces or with a face that names a missing vertex, and throws
/// std::runtime_error for faces of so many corners that cutting them into triangles would take long.
std::optional<Model> parseObj(std::string_view text);

}  // namespace engine
