// Shaders by name. docs/engine.md lists the built-in ones and what a new one is given.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/gfx/gl.h"
#include "engine/gfx/shader.h"

namespace engine {

/// What is drawn when. Lower queues come first, and any number between these may be used.
namespace queue {
inline constexpr int kOpaque = 100;
inline constexpr int kCutout = 200;
inline constexpr int kGround = 300;       ///< decals and water, blended over what is solid
inline constexpr int kTransparent = 400;  ///< from here on, the farthest is drawn first
inline constexpr int kOnTop = 500;
}  // namespace queue

inline constexpr gl::DrawState kSolidState{gl::Blend::Opaque, true, true, true};
inline constexpr gl::DrawState kTwoSidedState{gl::Blend::Opaque, true, true, false};
inline constexpr gl::DrawState kBlendedState{gl::Blend::Alpha, true, false, false};

struct ShaderDefinition {
    /// Empty for the standard one, which passes on `v_uv` and `v_color`.
    std::string vertex{};
    /// Empty for the standard one: "_MainTex" at `v_uv`, times `v_color`.
    std::string fragment{};
    gl::DrawState state = kSolidState;
    int queue = queue::kOpaque;
    /// Its vertex shader turns a mesh about the origin of its model, as to face the eye: a picture of it may
    /// reach beyond the box of the mesh as placed.
    bool turnsToEye = false;
};

/// A program with the state and queue that its materials start from.
struct NamedShader : Shader {
    using Shader::Shader;

    gl::DrawState state;
    int queue = queue::kOpaque;
    bool turnsToEye = false;
    /// Made of the standard fragment shader and a vertex shader of this library: it draws "_MainTex" at the
    /// vertices' texture coordinates, as "_MainTexTransform" moves them, times their colour.
    bool tintsMainTexture = false;
};

/// Adds or replaces a shader; materials made earlier keep the one they have. Needs no GL.
void defineShader(const std::string& name, const ShaderDefinition& definition);

/// Null for an unknown name.
std::shared_ptr<NamedShader> findShader(std::string_view name);

}  // namespace engine
