// The models of facilities and map objects. A file in the data folder overrides a scenario's resource of the
// same name. What is missing gives nothing, and so, with a warning, does what is damaged.
#pragma once

#include <optional>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "services/resources/model_meta.h"

namespace ModelHelper {

struct LoadedModel {
    engine::NodePtr node;
    std::optional<ModelMeta> meta;  ///< none for a plain ".obj"
};

/// Defines the shader of scenario models. Called before any is loaded.
void InitOnce();
/// Forgets the cached materials, as a change of scenario also does.
void Clean();

/// An ".obj" resource, or whatever `LoadModeMeta` finds under the name.
LoadedModel LoadModel(const std::string& filename);
engine::NodePtr LoadModel(const ModelMeta& meta);
/// An OBJ resource, dressed in the picture resource of the same stem.
engine::NodePtr LoadObj(const std::string& filename);

/// "def:<path>" names a built-in meta, whose text is Base64.
std::optional<ModelMeta> LoadModeMeta(const std::string& filename);
/// The meta's mesh without its material.
engine::NodePtr LoadModeObj(const ModelMeta& meta);
std::optional<MatMeta> LoadMatMeta(const std::string& filename);
/// Cached under `filename`.
engine::MaterialPtr LoadMatObj(const std::optional<MatMeta>& meta, const std::string& filename);
/// From "resource:<built-in path>", a file, a PNG data URI or a picture resource, tried in that order.
engine::TexturePtr LoadTexture2d(const std::string& filename);

}  // namespace ModelHelper
