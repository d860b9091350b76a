// A shader and the values of its uniforms. Whatever shares one material can be drawn together.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/gfx/texture.h"
#include "engine/render/shader_library.h"

namespace engine {

using ShaderValue = std::variant<int, float, Vec2, Vec4, Color, std::vector<Vec4>, TexturePtr>;

/// The camera, as shaders see it.
struct ViewUniforms {
    Mat4 viewProjection{1.f};
    Vec3 cameraPosition{0.f};
    float time = 0.f;
};

class Material {
public:
    /// Throws std::invalid_argument for an unknown shader. "_MainTex" and "_Color" start white.
    explicit Material(std::string_view shaderName);

    std::string name;
    gl::DrawState state;
    int queue = queue::kOpaque;

    const std::string& shaderName() const { return m_shader->name(); }
    /// See `ShaderDefinition`.
    bool turnsToEye() const { return m_shader->turnsToEye; }
    /// See `NamedShader`.
    bool tintsMainTexture() const { return m_shader->tintsMainTexture; }
    /// Keeps the values; takes the new shader's state and queue.
    void setShader(std::string_view shaderName);

    /// A null texture draws as white.
    void set(std::string_view uniform, ShaderValue value);

    /// The value last set, or `T{}` when there is none of that type.
    template <class T>
    T get(std::string_view uniform) const {
        const auto found = m_values.find(uniform);
        const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    /// Sets the `vec4` named like the texture followed by "Transform": the scale in xy, the offset in zw.
    void setTextureTransform(std::string_view texture, Vec2 scale, Vec2 offset);

    /// Makes this the current shader and state. `mainTexture` stands in for "_MainTex". Needs GL.
    void apply(const ViewUniforms& view, Texture* mainTexture = nullptr) const;

private:
    std::shared_ptr<NamedShader> m_shader;
    std::map<std::string, ShaderValue, std::less<>> m_values;
};

using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr makeMaterial(std::string_view shaderName, TexturePtr mainTexture = nullptr);

/// The one untouched material of a shader, for things that bring their own texture and tint.
std::shared_ptr<const Material> plainMaterial(std::string_view shaderName);

/// A value for every shader that has this uniform, such as "_Darkness". All are forgotten with the scene.
void setGlobalShaderValue(std::string_view uniform, ShaderValue value);
void clearGlobalShaderValues();

}  // namespace engine
