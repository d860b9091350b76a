// The pictures and models that ship with the game, by resource path. Each is null when there is none.
#pragma once

#include <memory>
#include <string>

#include "engine/gfx/sprite.h"

namespace engine {
struct Model;
}

namespace BuiltIn {

/// Read once for as long as anything holds it.
engine::TexturePtr texture(const std::string& path);
engine::SpritePtr sprite(const std::string& path);

/// The file "<path>.mdl", read once.
std::shared_ptr<const engine::Model> model(const std::string& path);

}  // namespace BuiltIn
