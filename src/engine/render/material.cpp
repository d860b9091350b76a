/*
 * Stores uniform values by name and hands them to the shader when a material is applied. Values go
 * out from the general to the particular: the view's, then the globals, then the material's own,
 * which win over a global of the same name. The globals and the plain materials live in static
 * maps without a lock, so threads must not change them at the same time.
 */
#include "engine/render/material.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kMainTexture = "_MainTex";

std::map<std::string, ShaderValue, std::less<>> g_globals;

/// Hands values to the current program, giving each texture the next free unit.
class UniformWriter {
public:
    explicit UniformWriter(Shader& shader) : m_shader(shader) {}

    void write(std::string_view uniform, const ShaderValue& value) {
        std::visit(
            [&]<class T>(const T& held) {
                if constexpr (std::is_same_v<T, TexturePtr>) writeTexture(uniform, held.get());
                else m_shader.set(uniform, held);
            },
            value);
    }

    void writeTexture(std::string_view uniform, Texture* texture) {
        // A texture that the shader does not use must not take up a unit.
        if (!m_shader.has(uniform)) return;
        (texture ? *texture : *Texture::white()).bind(m_nextUnit);
        m_shader.set(uniform, m_nextUnit++);
    }

private:
    Shader& m_shader;
    int m_nextUnit = 0;
};

}  // namespace

Material::Material(std::string_view shaderName) {
    setShader(shaderName);
    set(kMainTexture, TexturePtr());
    set("_Color", kWhite);
    // Scale 1 and offset 0 leave the texture coordinates as they are.
    setTextureTransform(kMainTexture, Vec2(1.f), Vec2(0.f));
}

void Material::setShader(std::string_view shaderName) {
    auto shader = findShader(shaderName);
    // Thrown before anything is changed, so a failed switch leaves the material as it was.
    if (!shader) throw std::invalid_argument("no shader named " + std::string(shaderName));
    // Overwrites any state or queue set by hand, so such changes belong after this call.
    state = shader->state;
    queue = shader->queue;
    m_shader = std::move(shader);
}

void Material::set(std::string_view uniform, ShaderValue value) {
    m_values.insert_or_assign(std::string(uniform), std::move(value));
}

void Material::setTextureTransform(std::string_view texture, Vec2 scale, Vec2 offset) {
    set(std::string(texture) + "Transform", Vec4(scale, offset));
}

void Material::apply(const ViewUniforms& view, Texture* mainTexture) const {
    // Comes first, because the values below go to the current program.
    m_shader->use();
    m_shader->set("u_viewProjection", view.viewProjection);
    m_shader->set("u_cameraPosition", view.cameraPosition);
    m_shader->set("u_time", view.time);
    m_shader->set("_Darkness", 0.f);  // a program would otherwise keep the last scene's

    UniformWriter writer(*m_shader);
    for (const auto& [uniform, value] : g_globals) writer.write(uniform, value);
    for (const auto& [uniform, value] : m_values) {
        if (mainTexture && uniform == kMainTexture) writer.writeTexture(uniform, mainTexture);
        else writer.write(uniform, value);
    }
    gl::apply(state);
}

MaterialPtr makeMaterial(std::string_view shaderName, TexturePtr mainTexture) {
    auto material = std::make_shared<Material>(shaderName);
    material->set(kMainTexture, std::move(mainTexture));
    return material;
}

std::shared_ptr<const Material> plainMaterial(std::string_view shaderName) {
    static std::map<std::string, MaterialPtr, std::less<>> materials;
    if (const auto found = materials.find(shaderName); found != materials.end()) return found->second;
    // The right side is evaluated first, so an unknown shader throws before the map gains an empty
    // entry.
    return materials[std::string(shaderName)] = makeMaterial(shaderName);
}

void setGlobalShaderValue(std::string_view uniform, ShaderValue value) {
    g_globals.insert_or_assign(std::string(uniform), std::move(value));
}

void clearGlobalShaderValues() { g_globals.clear(); }

}  // namespace engine
