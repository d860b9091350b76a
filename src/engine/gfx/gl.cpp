#include "engine/gfx/gl.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/gfx/frame_parts.h"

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
    unsigned screen = 0;
    std::vector<Rect> damage;  // the parts of the screen drawn again; none when it is drawn whole
    std::vector<bool> masked;  // for each part: drawn only where the stencil is marked
    std::vector<Drawn> drawn;
    std::vector<std::size_t>
        passes;                 // the parts that the call being made reaches, by their place in `damage`
    std::size_t firstPart = 0;  // of the call being made, in `drawn`, when it was told in parts
    bool stencilTest = false;   // as it was left

    // While the calls of a rehearsal are made again for a mask: those calls, which of them to make, and
    // whether the calls made are still the same.
    bool marking = false;
    std::vector<Drawn> rehearsed;
    std::vector<bool> marks;
    std::size_t marksEnd = 0;  // after the last call to make
    bool markSpoilt = false;

    // What a call that touches pixels depends on.
    unsigned program = 0;
    // The unit that each sampler of a program reads, by its location, and whether the vertex stage may read
    // it.
    struct Sampler {
        int location = 0;
        int unit = 0;
        bool shaping = false;
    };
    std::unordered_map<unsigned, std::vector<Sampler>> samplerUnits;
    std::unordered_map<unsigned, std::unordered_map<int, std::uint64_t>> uniforms;
    std::unordered_map<unsigned, std::uint64_t> uniformSums;  // of each program's uniforms
    std::unordered_map<int, std::uint64_t> textures;          // what is bound to each unit
    std::uint64_t drawState = 0;
    DrawState state;              // as last applied
    std::optional<Rect> scissor;  // as asked for
    unsigned target = 0;
    IVec2 targetSize{0};
    std::optional<Rect> reach;
};
Frames g_frames;
Traffic g_traffic;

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

void beginFrame(bool rehearse, unsigned screen, std::vector<Rect> damage, std::vector<bool> masked) {
    Frames& f = g_frames;
    f.inFrame = true;
    f.rehearsing = rehearse;
    f.screen = screen;
    f.damage = std::move(damage);
    f.masked = std::move(masked);
    f.masked.resize(f.damage.size());
    f.drawn.clear();
    ++f.number;
    // Within a masked part, a pixel is drawn only where the stencil was marked.
    if (!rehearse && std::ranges::find(f.masked, true) != f.masked.end()) {
        glStencilFunc(GL_EQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

Fingerprint endFrame() {
    Frames& f = g_frames;
    f.inFrame = f.rehearsing = f.marking = false;
    f.damage.clear();
    f.masked.clear();
    f.rehearsed.clear();
    f.marks.clear();
    if (std::exchange(f.stencilTest, false)) glDisable(GL_STENCIL_TEST);
    std::uint64_t value = kPrime1;
    for (const Drawn& drawn : g_frames.drawn) value = mix(value, hashOfValue(drawn));
    return {.value = value, .known = !std::exchange(g_frames.unknown, false), .drawn = g_frames.drawn};
}

Redraw redraw(const Fingerprint& before, const Fingerprint& now, IVec2 screenSize) {
    const Rect whole{0.f, 0.f, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y)};
    const Redraw all{.parts = {whole}, .masked = {false}, .marks = {}};
    if (!before.known || !now.known || before.drawn.size() != now.drawn.size()) return all;
    // Where a call changed, what it drew before and what it draws now; of those, the ones where something
    // moved, and the calls that kept their shape, each with its rectangle.
    std::vector<Rect> changes;
    std::vector<Rect> moved;
    std::vector<std::pair<std::size_t, Rect>> kept;
    const auto add = [&](const Drawn& drawn) {
        if (drawn.low.x >= drawn.high.x || drawn.low.y >= drawn.high.y) return std::optional<Rect>();
        const Rect change = Rect::between(Vec2(drawn.low), Vec2(drawn.high)).intersection(whole);
        if (change.empty()) return std::optional<Rect>();
        changes.push_back(change);
        return std::optional(change);
    };
    for (std::size_t i = 0; i < now.drawn.size(); ++i) {
        const Drawn& was = before.drawn[i];
        const Drawn& is = now.drawn[i];
        if (was == is) continue;
        if (!was.onScreen || !is.onScreen) return all;
        if (was.shape == is.shape && was.low == is.low && was.high == is.high) {
            if (const std::optional<Rect> change = add(is)) kept.emplace_back(i, *change);
            continue;
        }
        for (const Drawn* drawn : {&was, &is}) {
            if (const std::optional<Rect> change = add(*drawn)) moved.push_back(*change);
        }
    }
    Redraw parts{.parts = partsCovering(changes), .masked = {}, .marks = {}};
    parts.masked.resize(parts.parts.size());
    if (kept.empty()) return parts;
    const auto overlap = [](const Rect& a, const Rect& b) { return !a.intersection(b).empty(); };
    parts.marks.resize(now.drawn.size());
    for (std::size_t i = 0; i < parts.parts.size(); ++i) {
        const Rect& part = parts.parts[i];
        parts.masked[i] =
            std::ranges::none_of(moved, [&](const Rect& change) { return overlap(change, part); });
        if (!parts.masked[i]) continue;
        for (const auto& [call, change] : kept) {
            if (overlap(change, part)) parts.marks[call] = true;
        }
    }
    return parts;
}

std::vector<Rect> differences(const Fingerprint& before, const Fingerprint& now, IVec2 screenSize) {
    return redraw(before, now, screenSize).parts;
}

std::optional<Rect> difference(const Fingerprint& before, const Fingerprint& now, IVec2 screenSize) {
    const std::vector<Rect> parts = differences(before, now, screenSize);
    if (parts.empty()) return std::nullopt;
    Rect all = parts.front();
    for (const Rect& part : parts)
        all = Rect::between(glm::min(all.min(), part.min()), glm::max(all.max(), part.max()));
    return all;
}

bool rehearsing() { return g_frames.rehearsing; }
std::uint64_t frameNumber() { return g_frames.number; }
std::uint64_t newStamp() { return ++g_frames.stamps; }
void cannotTell() { g_frames.unknown = true; }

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

void noteProgram(unsigned program) { g_frames.program = program; }

// GL starts every sampler at unit 0.
void noteSamplers(unsigned program, std::span<const int> locations, std::span<const bool> shaping) {
    std::vector<Frames::Sampler>& units = g_frames.samplerUnits[program];
    units.clear();
    for (std::size_t i = 0; i < locations.size(); ++i)
        units.push_back({.location = locations[i], .unit = 0, .shaping = i < shaping.size() && shaping[i]});
}

void noteSamplerUnit(int location, int unit) {
    for (Frames::Sampler& sampler : g_frames.samplerUnits[g_frames.program]) {
        if (sampler.location == location) sampler.unit = unit;
    }
}

// Sums of mixed pairs, so that a change takes out the old value and puts in the new, in any order.
void noteUniform(int location, std::uint64_t valueHash) {
    std::uint64_t& value = g_frames.uniforms[g_frames.program][location];
    std::uint64_t& sum = g_frames.uniformSums[g_frames.program];
    const auto term = [location](std::uint64_t v) {
        return mix(mix(kPrime2, static_cast<std::uint64_t>(location)), v);
    };
    sum = sum - term(value) + term(valueHash);
    value = valueHash;
}

void noteTexture(int unit, unsigned texture, std::uint64_t contents) {
    g_frames.textures[unit] = mix(mix(kPrime1, texture), contents);
}

void noteTarget(unsigned framebuffer, IVec2 size) {
    g_frames.target = framebuffer;
    g_frames.targetSize = size;
}

void noteReach(const Rect& normalized) { g_frames.reach = normalized; }
void forgetReach() { g_frames.reach.reset(); }

namespace {

// What the next call depends on besides its own data, and whether it is drawn into the frame's screen: all
// of it, and the shape, which leaves out the textures that only the pixels read.
struct State {
    std::uint64_t all = 0;
    std::uint64_t shape = 0;
};

State stateHash(bool shaded, bool onScreen) {
    const Frames& f = g_frames;
    std::uint64_t shape = kPrime1;
    std::uint64_t read = kPrime2;
    if (shaded) {
        const auto uniformSum = f.uniformSums.find(f.program);
        shape = mix(mix(shape, f.program), uniformSum == f.uniformSums.end() ? 0 : uniformSum->second);
        // Only the textures that the program reads: another left bound on a unit that it does not read, such
        // as the water's ripples after the water is drawn, changes nothing that it draws.
        const auto samplers = f.samplerUnits.find(f.program);
        if (samplers != f.samplerUnits.end()) {
            for (const Frames::Sampler& sampler : samplers->second) {
                const auto bound = f.textures.find(sampler.unit);
                std::uint64_t& into = sampler.shaping ? shape : read;
                into = mix(mix(into, static_cast<std::uint64_t>(sampler.unit)),
                           bound == f.textures.end() ? 0 : bound->second);
            }
        }
        shape = mix(shape, f.drawState);
    }
    // The screen is told apart from other targets, not by its own number: it may be the window or a picture.
    shape = mix(shape, onScreen ? ~std::uint64_t{0} : f.target);
    shape = mix(mix(shape, hashOfValue(f.targetSize)), f.scissor ? hashOfValue(*f.scissor) : 0);
    return {.all = mix(shape, read), .shape = shape};
}

void record(const State& state, std::uint64_t data, const std::optional<Rect>& reach) {
    Frames& f = g_frames;
    const Vec2 size(f.targetSize);
    Rect touched{0.f, 0.f, size.x, size.y};
    // A pixel or two more, for the rounding of the corners.
    if (reach)
        touched = touched.intersection(Rect::between((reach->min() * 0.5f + 0.5f) * size - 2.f,
                                                     (reach->max() * 0.5f + 0.5f) * size + 2.f));
    if (f.scissor) touched = touched.intersection(*f.scissor);
    f.drawn.push_back({.hash = mix(state.all, data),
                       .shape = mix(state.shape, data),
                       .onScreen = f.target == f.screen,
                       .low = glm::floor(touched.min()),
                       .high = glm::ceil(touched.max())});
}

// Within a frame drawn again in parts, a call into the screen is made once for each part that it reaches,
// within that part; one that reaches none would be cut away whole and is not sent at all, as the driver would
// still shade its vertices.
bool reachesPart(const Drawn& drawn, const Rect& part) {
    const IVec2 low = glm::max(drawn.low, IVec2(glm::round(part.min())));
    const IVec2 high = glm::min(drawn.high, IVec2(glm::round(part.max())));
    return low.x < high.x && low.y < high.y;
}

int findPasses(const Drawn& drawn) {
    Frames& f = g_frames;
    f.passes.clear();
    if (f.damage.empty() || f.target != f.screen) return 1;
    for (std::size_t part = 0; part < f.damage.size(); ++part) {
        if (reachesPart(drawn, f.damage[part])) f.passes.push_back(part);
    }
    return static_cast<int>(f.passes.size());
}

// While marking, a call of the rehearsal that is to mark its pixels is made for each masked part that it
// reaches, and all others for none. The calls from `first` on are the call's own.
int markingPasses(std::size_t first, const Drawn& all) {
    Frames& f = g_frames;
    f.passes.clear();
    bool marks = false;
    for (std::size_t i = first; i < f.drawn.size(); ++i) {
        if (i >= f.rehearsed.size() || f.drawn[i] != f.rehearsed[i]) f.markSpoilt = true;
        marks |= i < f.marks.size() && f.marks[i];
    }
    if (!marks || f.markSpoilt || f.target != f.screen) return 0;
    for (std::size_t part = 0; part < f.damage.size(); ++part) {
        if (f.masked[part] && reachesPart(all, f.damage[part])) f.passes.push_back(part);
    }
    return static_cast<int>(f.passes.size());
}

void setStencilTest(bool on) {
    if (std::exchange(g_frames.stencilTest, on) != on) setEnabled(GL_STENCIL_TEST, on);
}

void applyScissor(const std::optional<Rect>& part) {
    std::optional<Rect> limit = g_frames.scissor;
    if (part) limit = limit ? limit->intersection(*part) : *part;
    setEnabled(GL_SCISSOR_TEST, limit.has_value());
    if (!limit) return;
    const IVec2 low = glm::round(limit->min());
    const IVec2 size = glm::max(IVec2(glm::round(limit->max())) - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
}

}  // namespace

int drawing(std::uint64_t data, bool shaded) {
    Frames& f = g_frames;
    const std::optional<Rect> reach = std::exchange(f.reach, std::nullopt);
    f.passes.clear();
    if (!f.inFrame) {
        f.unknown |= f.target == f.screen;
        return 1;
    }
    record(stateHash(shaded, f.target == f.screen), data, reach);
    if (f.marking) return markingPasses(f.drawn.size() - 1, f.drawn.back());
    return f.rehearsing ? 0 : findPasses(f.drawn.back());
}

int drawingParts(std::span<const Part> parts) {
    Frames& f = g_frames;
    f.reach.reset();
    f.passes.clear();
    if (!f.inFrame) {
        f.unknown |= f.target == f.screen;
        return 1;
    }
    const State state = stateHash(true, f.target == f.screen);
    const std::size_t first = f.drawn.size();
    f.firstPart = first;
    for (const Part& part : parts) record(state, part.data, part.reach);
    if (f.rehearsing || f.drawn.size() == first) return 0;
    Drawn all = f.drawn[first];
    for (std::size_t i = first; i < f.drawn.size(); ++i) {
        all.low = glm::min(all.low, f.drawn[i].low);
        all.high = glm::max(all.high, f.drawn[i].high);
    }
    return f.marking ? markingPasses(first, all) : findPasses(all);
}

bool reaches(int pass, std::size_t part) {
    const Frames& f = g_frames;
    if (f.passes.empty()) return true;
    return reachesPart(f.drawn.at(f.firstPart + part),
                       f.damage.at(f.passes.at(static_cast<std::size_t>(pass))));
}

Traffic& traffic() { return g_traffic; }

void pass(int index) {
    Frames& f = g_frames;
    ++g_traffic.calls;
    if (f.passes.empty()) {
        setStencilTest(false);
        return;
    }
    const std::size_t part = f.passes.at(static_cast<std::size_t>(index));
    applyScissor(f.damage[part]);
    setStencilTest(f.marking || f.masked[part]);
}

void beginMarking(unsigned screen, const Redraw& redraw, std::vector<Drawn> rehearsed) {
    beginFrame(false, screen, redraw.parts, redraw.masked);
    Frames& f = g_frames;
    f.marking = true;
    f.markSpoilt = false;
    f.rehearsed = std::move(rehearsed);
    f.marks = redraw.marks;
    f.marksEnd = 0;
    for (std::size_t i = 0; i < f.marks.size(); ++i) {
        if (f.marks[i]) f.marksEnd = i + 1;
    }
    // The stencil of the masked parts starts unmarked; the calls mark what they cover, whatever lies over it.
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glStencilMask(0xFF);
    glClearStencil(0);
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t part = 0; part < f.damage.size(); ++part) {
        if (!f.masked[part]) continue;
        const IVec2 low = glm::round(f.damage[part].min());
        const IVec2 size = glm::max(IVec2(glm::round(f.damage[part].max())) - low, 0);
        glScissor(low.x, low.y, size.x, size.y);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

bool marking() { return g_frames.marking; }

bool markedAll() {
    return g_frames.marking && (g_frames.markSpoilt || g_frames.drawn.size() >= g_frames.marksEnd);
}

bool endMarking() {
    const bool sound = !g_frames.markSpoilt;
    endFrame();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    apply(g_frames.state);
    return sound;
}

void finish() { glFinish(); }

void apply(const DrawState& state) {
    g_frames.drawState = static_cast<std::uint64_t>(state.blend) | std::uint64_t{state.depthTest} << 8 |
                         std::uint64_t{state.depthWrite} << 9 | std::uint64_t{state.cullBack} << 10;
    g_frames.state = state;
    if (g_frames.rehearsing) return;  // as a program's values: noted, and set again by the frame drawn
    applyBlend(state.blend);
    // A mark covers all that a call's triangles cover, whatever lies in front of them.
    const bool depth = !g_frames.marking;
    setEnabled(GL_DEPTH_TEST, depth && state.depthTest);
    glDepthMask(depth && state.depthWrite ? GL_TRUE : GL_FALSE);
    setEnabled(GL_CULL_FACE, state.cullBack);
}

// Within a frame drawn again in part, the screen is drawn only within the part, whatever else limits it.
void setScissor(const std::optional<Rect>& pixels) {
    g_frames.scissor = pixels;
    // The part that the next call is limited to is set by `pass`; until then, the first, as a safe default.
    const bool inParts = !g_frames.damage.empty() && g_frames.target == g_frames.screen;
    applyScissor(inParts ? std::optional(g_frames.damage.front()) : std::nullopt);
}

namespace {

// Within a masked part, only the marked pixels are cleared, as a clear knows no stencil: by a triangle over
// the whole target, at the far end of the depth.
void clearMarked(Color color) {
    static Object program{Kind::Program};
    static int colorAt = -1;
    if (!program.exists()) {
        const auto stage = [](GLenum type, const char* source) {
            const GLuint shader = glCreateShader(type);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program.id(), shader);
            glDeleteShader(shader);
        };
        stage(GL_VERTEX_SHADER,
              "#version 300 es\n"
              "void main() {\n"
              "    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);\n"
              "    gl_Position = vec4(corner, 1.0, 1.0);\n"
              "}\n");
        stage(GL_FRAGMENT_SHADER,
              "#version 300 es\n"
              "precision highp float;\n"
              "uniform vec4 u_color;\n"
              "out vec4 o_color;\n"
              "void main() { o_color = u_color; }\n");
        glLinkProgram(program.id());
        colorAt = glGetUniformLocation(program.id(), "u_color");
    }
    GLint vertexArray = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
    glBindVertexArray(0);
    glUseProgram(program.id());
    // In steps of the target's own, so that the pixels are those that a clear gives.
    const Vec4 stepped =
        glm::round(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f) / 255.f;
    glUniform4f(colorAt, stepped.r, stepped.g, stepped.b, stepped.a);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LEQUAL);
    glUseProgram(g_frames.program);
    glBindVertexArray(static_cast<GLuint>(vertexArray));
    apply(g_frames.state);
}

}  // namespace

void clear(Color color) {
    const int passes = drawing(hashOfValue(color), false);
    if (passes == 0) return;
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(color.r, color.g, color.b, color.a);
    glClearStencil(0);
    Frames& f = g_frames;
    for (int i = 0; i < passes; ++i) {
        pass(i);
        if (!f.passes.empty() && f.masked[f.passes[static_cast<std::size_t>(i)]]) clearMarked(color);
        else glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
}

}  // namespace engine::gl
