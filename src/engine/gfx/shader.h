// A GLSL ES 3.00 program, compiled when first used.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/gfx/gl.h"

namespace engine {

class Shader {
public:
    /// The sources leave out the version and precision lines. `name` appears in error messages.
    Shader(std::string name, std::string vertexSource, std::string fragmentSource);

    const std::string& name() const { return m_name; }

    /// Makes this the current program. Throws std::runtime_error with the compiler's log. Needs GL.
    void use();

    // Setters act on the current program, so they follow `use`. A uniform the program lacks is ignored.
    void set(std::string_view uniform, int value);
    void set(std::string_view uniform, float value);
    void set(std::string_view uniform, Vec2 value);
    void set(std::string_view uniform, Vec3 value);
    void set(std::string_view uniform, Vec4 value);
    void set(std::string_view uniform, Color value);
    void set(std::string_view uniform, const Mat4& value);
    void set(std::string_view uniform, std::span<const Vec4> values);
    bool has(std::string_view uniform) { return location(uniform) >= 0; }

private:
    void link();
    int location(std::string_view uniform);

    std::string m_name;
    std::string m_vertexSource;
    std::string m_fragmentSource;
    gl::Object m_program{gl::Kind::Program};
    std::map<std::string, int, std::less<>> m_locations;
    std::vector<int> m_samplers;  // their locations
};

}  // namespace engine
