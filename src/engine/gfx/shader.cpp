/*
 * Compiles and links a program from its two sources on first use, and sets its uniforms by name.
 * use() must come before set(): it links the program if the present context has none and makes it
 * current, and the uniforms go to the current program. Programs, sampler units and uniform values
 * are noted in a rehearsed frame as in a drawn one, so that the two can be compared, but they are
 * sent to the driver only when drawing.
 */
#include "engine/gfx/shader.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>

namespace engine {
namespace {

// The version must be the first line of a shader, so the sources bring none of their own. The last
// line sets the count back, so that complaints name lines of the source as written.
constexpr const char* kPreamble =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DArray;\n"
    "#line 1\n";

using Log = std::array<char, 2048>;

/// Gives the compiler's complaints, or nothing.
std::string attachStage(GLuint program, GLenum type, const std::string& source) {
    const GLuint stage = glCreateShader(type);
    const std::array sources{kPreamble, source.c_str()};
    glShaderSource(stage, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
    glCompileShader(stage);
    // Zeroed, so that an empty log reads as no complaints. Whether the stage compiled is not asked
    // here: a failed stage makes the link fail, and link() then reports the logs of both stages.
    Log log{};
    glGetShaderInfoLog(stage, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glAttachShader(program, stage);
    glDeleteShader(stage);  // lives on while attached
    return log.data();
}

/// The locations of the samplers that a linked program declares.
std::vector<int> samplersOf(GLuint program) {
    constexpr std::array kSamplers{GL_SAMPLER_2D,
                                   GL_SAMPLER_3D,
                                   GL_SAMPLER_CUBE,
                                   GL_SAMPLER_2D_SHADOW,
                                   GL_SAMPLER_2D_ARRAY,
                                   GL_SAMPLER_2D_ARRAY_SHADOW,
                                   GL_SAMPLER_CUBE_SHADOW,
                                   GL_INT_SAMPLER_2D,
                                   GL_INT_SAMPLER_3D,
                                   GL_INT_SAMPLER_CUBE,
                                   GL_INT_SAMPLER_2D_ARRAY,
                                   GL_UNSIGNED_INT_SAMPLER_2D,
                                   GL_UNSIGNED_INT_SAMPLER_3D,
                                   GL_UNSIGNED_INT_SAMPLER_CUBE,
                                   GL_UNSIGNED_INT_SAMPLER_2D_ARRAY};
    GLint uniforms = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniforms);
    std::vector<int> samplers;
    for (GLuint i = 0; i < static_cast<GLuint>(uniforms); ++i) {
        GLint size = 0;
        GLenum type = 0;
        std::array<char, 256> name{};
        glGetActiveUniform(program, i, static_cast<GLsizei>(name.size()), nullptr, &size, &type, name.data());
        if (std::ranges::find(kSamplers, type) == kSamplers.end()) continue;
        // Each element of an array of samplers has a location of its own.
        for (GLint element = 0; element < size; ++element) {
            std::string at = name.data();
            // GL lists an array once, by its first element: maps[0] of size 3 is cut to maps, then
            // asked for as maps[0], maps[1] and maps[2].
            if (size > 1) at = at.substr(0, at.find('[')) + "[" + std::to_string(element) + "]";
            samplers.push_back(glGetUniformLocation(program, at.c_str()));
        }
    }
    return samplers;
}

}  // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : m_name(std::move(name)),
      m_vertexSource(std::move(vertexSource)),
      m_fragmentSource(std::move(fragmentSource)) {}

void Shader::use() {
    // Linked in a rehearsal too, since the calls recorded there depend on the program and its
    // samplers.
    if (!m_program.exists()) link();
    gl::noteProgram(m_program.id());
    if (!gl::rehearsing()) glUseProgram(m_program.id());
}

void Shader::link() {
    // Locations hold for one linked program only, and the one about to be made may number them
    // otherwise.
    m_locations.clear();
    const GLuint program = m_program.id();
    std::string complaints = attachStage(program, GL_VERTEX_SHADER, m_vertexSource);
    complaints += attachStage(program, GL_FRAGMENT_SHADER, m_fragmentSource);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) {
        m_samplers = samplersOf(program);
        gl::noteSamplers(program, m_samplers);
        return;
    }
    Log log{};
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    // Only after the log is read, as that goes with the program. With no program left, the next
    // use() tries to link again.
    m_program.reset();
    throw std::runtime_error("shader " + m_name + ": " + complaints + log.data());
}

int Shader::location(std::string_view uniform) {
    if (const auto known = m_locations.find(uniform); known != m_locations.end()) return known->second;
    const std::string key(uniform);
    // A name that the program lacks is kept as -1, so it too is looked up only once.
    return m_locations[key] = glGetUniformLocation(m_program.id(), key.c_str());
}

namespace {

/// A uniform's value is part of the frame's picture where the shader reads it. Whether to send it: a
/// rehearsed frame draws nothing, and a frame drawn sets the program and all its values again before its
/// calls.
template <class T>
bool noted(int location, const T& value) {
    // A location of -1 means that the program has no such active uniform. Its value cannot change
    // the picture, so it is neither noted nor sent.
    if (location < 0) return false;
    gl::noteUniform(location, gl::hashOfValue(value));
    return !gl::rehearsing();
}

}  // namespace

void Shader::set(std::string_view uniform, int value) {
    const int at = location(uniform);
    const bool send = noted(at, value);
    // Done whether or not the value is sent, as a rehearsal must also know which units, and so
    // which textures, its calls read.
    if (std::ranges::find(m_samplers, at) != m_samplers.end()) gl::noteSamplerUnit(at, value);
    if (send) glUniform1i(at, value);
}
void Shader::set(std::string_view uniform, float value) {
    if (const int at = location(uniform); noted(at, value)) glUniform1f(at, value);
}
void Shader::set(std::string_view uniform, Vec2 value) {
    if (const int at = location(uniform); noted(at, value)) glUniform2fv(at, 1, &value.x);
}
void Shader::set(std::string_view uniform, Vec3 value) {
    if (const int at = location(uniform); noted(at, value)) glUniform3fv(at, 1, &value.x);
}
void Shader::set(std::string_view uniform, Vec4 value) {
    if (const int at = location(uniform); noted(at, value)) glUniform4fv(at, 1, &value.x);
}

void Shader::set(std::string_view uniform, Color value) {
    if (const int at = location(uniform); noted(at, value))
        glUniform4f(at, value.r, value.g, value.b, value.a);
}

void Shader::set(std::string_view uniform, const Mat4& value) {
    // GL_FALSE leaves the matrix as it lies in memory, which GL reads column by column.
    if (const int at = location(uniform); noted(at, value)) glUniformMatrix4fv(at, 1, GL_FALSE, &value[0].x);
}

void Shader::set(std::string_view uniform, std::span<const Vec4> values) {
    // Without values there is no first one to point at below.
    if (values.empty()) return;
    const int at = location(uniform);
    if (at < 0) return;
    // Hashes the values themselves; noted() would hash the span object, which holds where they lie
    // and not what they are.
    gl::noteUniform(at, gl::hashOf(std::as_bytes(values)));
    if (!gl::rehearsing()) glUniform4fv(at, static_cast<GLsizei>(values.size()), &values[0].x);
}

}  // namespace engine
