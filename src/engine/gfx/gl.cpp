#include "engine/gfx/gl.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

unsigned g_context = 0;  // the number of the live context; 0 without one
unsigned g_contextsMade = 0;

struct Frames {
    bool inFrame = false;
    bool rehearsing = false;
    bool unknown = true;  // nothing is known of the screen at first
    std::uint64_t number = 0;
    std::uint64_t stamps = 0;
    std::uint64_t fingerprint = 0;
};
Frames g_frames;

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;

std::uint64_t mix(std::uint64_t lane, std::uint64_t word) {
    return std::rotl(lane + word * kPrime2, 31) * kPrime1;
}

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

void beginFrame(bool rehearse) {
    g_frames.inFrame = true;
    g_frames.rehearsing = rehearse;
    g_frames.fingerprint = kPrime1;
    ++g_frames.number;
}

Fingerprint endFrame() {
    g_frames.inFrame = g_frames.rehearsing = false;
    return {.value = g_frames.fingerprint, .known = !std::exchange(g_frames.unknown, false)};
}

bool rehearsing() { return g_frames.rehearsing; }
std::uint64_t frameNumber() { return g_frames.number; }
std::uint64_t newStamp() { return ++g_frames.stamps; }
void cannotTell() { g_frames.unknown = true; }

void note(std::uint64_t value) { g_frames.fingerprint = mix(g_frames.fingerprint, value); }

// Four lanes, so that long uploads hash at the speed of memory.
std::uint64_t hashOf(std::span<const std::byte> bytes) {
    std::uint64_t lanes[4] = {kPrime1, kPrime2, ~kPrime1, ~kPrime2};
    std::size_t at = 0;
    for (; at + 32 <= bytes.size(); at += 32) {
        for (std::size_t lane = 0; lane < 4; ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at + lane * 8, 8);
            lanes[lane] = mix(lanes[lane], word);
        }
    }
    std::uint64_t hash = mix(mix(mix(lanes[0], lanes[1]), lanes[2]), lanes[3]) ^ bytes.size();
    for (; at < bytes.size(); ++at) hash = mix(hash, static_cast<std::uint64_t>(bytes[at]));
    return hash;
}

bool drawing() {
    if (!g_frames.inFrame) g_frames.unknown = true;
    return !g_frames.rehearsing;
}

void finish() { glFinish(); }

void apply(const DrawState& state) {
    note(static_cast<std::uint64_t>(state.blend) | std::uint64_t{state.depthTest} << 8 |
         std::uint64_t{state.depthWrite} << 9 | std::uint64_t{state.cullBack} << 10);
    applyBlend(state.blend);
    setEnabled(GL_DEPTH_TEST, state.depthTest);
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    setEnabled(GL_CULL_FACE, state.cullBack);
}

void setScissor(const std::optional<Rect>& pixels) {
    setEnabled(GL_SCISSOR_TEST, pixels.has_value());
    if (!pixels) return note(0);
    const IVec2 low = glm::round(pixels->min());
    const IVec2 size = glm::max(IVec2(glm::round(pixels->max())) - low, 0);
    noteBytes(std::array{low, size});
    glScissor(low.x, low.y, size.x, size.y);
}

void clear(Color color) {
    noteBytes(color);
    if (!drawing()) return;
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::gl
