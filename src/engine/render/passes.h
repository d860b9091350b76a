// Drawing over a whole target at once: baking a texture, or working on a camera's picture. Needs GL.
#pragma once

#include "engine/gfx/render_target.h"
#include "engine/render/material.h"

namespace engine {

/// Replaces every pixel of `destination` by the material's colour there; texture coordinates run 0..1.
/// A `source` stands in for the material's "_MainTex".
void drawPass(const Material& material, RenderTarget& destination, Texture* source = nullptr);

/// Blurs a picture into `destination`. Each halving of the working size doubles the reach.
void blur(RenderTarget& source, RenderTarget& destination, int halvings = 2);

}  // namespace engine
