#include "engine/gfx/gl.h"

#include <cmath>

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

unsigned g_context = 0;  // the number of the live context; 0 without one
unsigned g_contextsMade = 0;

void setEnabled(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Alpha accumulates as coverage in every mode, so that a finished frame stays opaque.
void applyBlend(Blend blend) {
    setEnabled(GL_BLEND, blend != Blend::Opaque);
    switch (blend) {
        case Blend::Opaque: break;
        case Blend::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

}  // namespace

bool available() { return g_context != 0; }

std::optional<IVec2> version() {
    if (!available()) return std::nullopt;
    IVec2 numbers{0};
    glGetIntegerv(GL_MAJOR_VERSION, &numbers.x);
    glGetIntegerv(GL_MINOR_VERSION, &numbers.y);
    return numbers;
}

void setAvailable(bool available) {
    g_context = available ? ++g_contextsMade : 0;
    if (!available) return;
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

bool Object::exists() const { return m_id != 0 && m_context == g_context; }

unsigned Object::id() {
    if (exists()) return m_id;
    m_context = g_context;
    switch (m_kind) {
        case Kind::Texture: glGenTextures(1, &m_id); break;
        case Kind::Buffer: glGenBuffers(1, &m_id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_id); break;
        case Kind::Program: m_id = glCreateProgram(); break;
    }
    return m_id;
}

void Object::reset() {
    if (exists()) {
        switch (m_kind) {
            case Kind::Texture: glDeleteTextures(1, &m_id); break;
            case Kind::Buffer: glDeleteBuffers(1, &m_id); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &m_id); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &m_id); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_id); break;
            case Kind::Program: glDeleteProgram(m_id); break;
        }
    }
    m_id = 0;
}

void apply(const DrawState& state) {
    applyBlend(state.blend);
    setEnabled(GL_DEPTH_TEST, state.depthTest);
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    setEnabled(GL_CULL_FACE, state.cullBack);
}

void setScissor(const std::optional<Rect>& pixels) {
    setEnabled(GL_SCISSOR_TEST, pixels.has_value());
    if (!pixels) return;
    const IVec2 low = glm::round(pixels->min());
    const IVec2 size = glm::max(IVec2(glm::round(pixels->max())) - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
}

void clear(Color color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::gl
