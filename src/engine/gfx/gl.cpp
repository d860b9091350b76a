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
    std::vector<Drawn> drawn;
    std::vector<Rect> passes;   // the parts that the call being made reaches
    std::size_t firstPart = 0;  // of the call being made, in `drawn`, when it was told in parts

    // What a call that touches pixels depends on.
    unsigned program = 0;
    // The unit that each sampler of a program reads, by its location.
    std::unordered_map<unsigned, std::vector<std::pair<int, int>>> samplerUnits;
    std::unordered_map<unsigned, std::unordered_map<int, std::uint64_t>> uniforms;
    std::unordered_map<unsigned, std::uint64_t> uniformSums;  // of each program's uniforms
    std::unordered_map<int, std::uint64_t> textures;          // what is bound to each unit
    std::uint64_t drawState = 0;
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

void beginFrame(bool rehearse, unsigned screen, std::vector<Rect> damage) {
    g_frames.inFrame = true;
    g_frames.rehearsing = rehearse;
    g_frames.screen = screen;
    g_frames.damage = std::move(damage);
    g_frames.drawn.clear();
    ++g_frames.number;
}

Fingerprint endFrame() {
    g_frames.inFrame = g_frames.rehearsing = false;
    g_frames.damage.clear();
    return {.known = !std::exchange(g_frames.unknown, false), .drawn = g_frames.drawn};
}

std::vector<Rect> differences(const Fingerprint& before, const Fingerprint& now, IVec2 screenSize) {
    const Rect whole{0.f, 0.f, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y)};
    if (!before.known || !now.known) return {whole};
    // Calls made or left out since, such as those of a cloud that has drifted off the screen, lie between the
    // calls that both frames begin and end with: the pixels of all the calls between are drawn again. Where
    // the frames make as many calls, they are compared one by one.
    const std::span<const Drawn> was(before.drawn);
    const std::span<const Drawn> is(now.drawn);
    const std::size_t fewer = std::min(was.size(), is.size());
    std::size_t first = 0;
    while (first < fewer && was[first] == is[first]) ++first;
    std::size_t last = 0;
    while (last < fewer - first && was[was.size() - 1 - last] == is[is.size() - 1 - last]) ++last;
    const std::span<const Drawn> wasBetween = was.subspan(first, was.size() - first - last);
    const std::span<const Drawn> isBetween = is.subspan(first, is.size() - first - last);
    // Where a call changed, what it drew before and what it draws now.
    std::vector<Rect> changes;
    const auto add = [&](const Drawn& drawn) {
        if (drawn.low.x >= drawn.high.x || drawn.low.y >= drawn.high.y) return;
        const Rect change = Rect::between(Vec2(drawn.low), Vec2(drawn.high)).intersection(whole);
        if (!change.empty()) changes.push_back(change);
    };
    const bool paired = wasBetween.size() == isBetween.size();
    for (std::size_t i = 0; i < std::max(wasBetween.size(), isBetween.size()); ++i) {
        if (paired && wasBetween[i] == isBetween[i]) continue;
        for (const std::span<const Drawn> between : {wasBetween, isBetween}) {
            if (i >= between.size()) continue;
            if (!between[i].onScreen) return {whole};
            add(between[i]);
        }
    }
    return partsCovering(changes);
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

namespace {

std::uint64_t word(const std::byte* at) {
    std::uint64_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::uint32_t halfWord(const std::byte* at) {
    std::uint32_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

}  // namespace

// Most of what is hashed is small (a uniform's value, a call's few numbers), and is taken in one or two
// words, which may overlap, as the size is hashed too; long uploads go in four lanes, at the speed of memory,
// and their last bytes a word at a time.
std::uint64_t hashOf(std::span<const std::byte> bytes) {
    const std::byte* data = bytes.data();
    const std::size_t size = bytes.size();
    std::uint64_t hash = kPrime2 + size * kPrime1;
    if (size <= 16) {
        std::uint64_t first = 0;
        std::uint64_t last = 0;
        if (size >= 8) {
            first = word(data);
            last = word(data + size - 8);
        } else if (size >= 4) {
            first = halfWord(data);
            last = halfWord(data + size - 4);
        } else if (size > 0) {
            first = std::to_integer<std::uint64_t>(data[0]) |
                    std::to_integer<std::uint64_t>(data[size / 2]) << 8 |
                    std::to_integer<std::uint64_t>(data[size - 1]) << 16;
        }
        return mix(mix(hash, first), last);
    }
    std::size_t at = 0;
    if (size >= 32) {
        std::uint64_t lanes[4] = {kPrime1, kPrime2, ~kPrime1, ~kPrime2};
        for (; at + 32 <= size; at += 32) {
            for (std::size_t lane = 0; lane < 4; ++lane)
                lanes[lane] = mix(lanes[lane], word(data + at + lane * 8));
        }
        hash = mix(mix(mix(lanes[0] ^ hash, lanes[1]), lanes[2]), lanes[3]);
    }
    for (; at + 8 <= size; at += 8) hash = mix(hash, word(data + at));
    if (at < size) hash = mix(hash, word(data + size - 8));
    return hash;
}

void noteProgram(unsigned program) { g_frames.program = program; }

// GL starts every sampler at unit 0.
void noteSamplers(unsigned program, std::span<const int> locations) {
    std::vector<std::pair<int, int>>& units = g_frames.samplerUnits[program];
    units.clear();
    for (const int location : locations) units.emplace_back(location, 0);
}

void noteSamplerUnit(int location, int unit) {
    for (auto& [sampler, read] : g_frames.samplerUnits[g_frames.program]) {
        if (sampler == location) read = unit;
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

// What the next call depends on besides its own data, and whether it is drawn into the frame's screen.
std::uint64_t stateHash(bool shaded, bool onScreen) {
    const Frames& f = g_frames;
    std::uint64_t hash = kPrime1;
    if (shaded) {
        const auto uniformSum = f.uniformSums.find(f.program);
        hash = mix(mix(hash, f.program), uniformSum == f.uniformSums.end() ? 0 : uniformSum->second);
        // Only the textures that the program reads: another left bound on a unit that it does not read, such
        // as the water's ripples after the water is drawn, changes nothing that it draws.
        const auto samplers = f.samplerUnits.find(f.program);
        if (samplers != f.samplerUnits.end()) {
            for (const auto& [location, unit] : samplers->second) {
                const auto bound = f.textures.find(unit);
                hash = mix(mix(hash, static_cast<std::uint64_t>(unit)),
                           bound == f.textures.end() ? 0 : bound->second);
            }
        }
        hash = mix(hash, f.drawState);
    }
    // The screen is told apart from other targets, not by its own number: it may be the window or a picture.
    hash = mix(hash, onScreen ? ~std::uint64_t{0} : f.target);
    return mix(mix(hash, hashOfValue(f.targetSize)), f.scissor ? hashOfValue(*f.scissor) : 0);
}

void record(std::uint64_t hash, const std::optional<Rect>& reach) {
    Frames& f = g_frames;
    const Vec2 size(f.targetSize);
    Rect touched{0.f, 0.f, size.x, size.y};
    // A pixel or two more, for the rounding of the corners.
    if (reach)
        touched = touched.intersection(Rect::between((reach->min() * 0.5f + 0.5f) * size - 2.f,
                                                     (reach->max() * 0.5f + 0.5f) * size + 2.f));
    if (f.scissor) touched = touched.intersection(*f.scissor);
    f.drawn.push_back({.hash = hash,
                       .onScreen = f.target == f.screen,
                       .low = glm::floor(touched.min()),
                       .high = glm::ceil(touched.max())});
}

// Within a frame drawn again in parts, a call into the screen is made once for each part that it reaches,
// within that part; one that reaches none would be cut away whole and is not sent at all, as the driver would
// still shade its vertices.
int findPasses(const Drawn& drawn) {
    Frames& f = g_frames;
    f.passes.clear();
    if (f.damage.empty() || f.target != f.screen) return 1;
    for (const Rect& part : f.damage) {
        const IVec2 low = glm::max(drawn.low, IVec2(glm::round(part.min())));
        const IVec2 high = glm::min(drawn.high, IVec2(glm::round(part.max())));
        if (low.x < high.x && low.y < high.y) f.passes.push_back(part);
    }
    return static_cast<int>(f.passes.size());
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
    record(mix(stateHash(shaded, f.target == f.screen), data), reach);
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
    const std::uint64_t state = stateHash(true, f.target == f.screen);
    const std::size_t first = f.drawn.size();
    f.firstPart = first;
    for (const Part& part : parts) record(mix(state, part.data), part.reach);
    if (f.rehearsing || f.drawn.size() == first) return 0;
    Drawn all = f.drawn[first];
    for (std::size_t i = first; i < f.drawn.size(); ++i) {
        all.low = glm::min(all.low, f.drawn[i].low);
        all.high = glm::max(all.high, f.drawn[i].high);
    }
    return findPasses(all);
}

bool reaches(int pass, std::size_t part) {
    const Frames& f = g_frames;
    if (f.passes.empty()) return true;
    const Drawn& drawn = f.drawn.at(f.firstPart + part);
    const Rect& screenPart = f.passes.at(static_cast<std::size_t>(pass));
    const IVec2 low = glm::max(drawn.low, IVec2(glm::round(screenPart.min())));
    const IVec2 high = glm::min(drawn.high, IVec2(glm::round(screenPart.max())));
    return low.x < high.x && low.y < high.y;
}

Traffic& traffic() { return g_traffic; }

void pass(int index) {
    ++g_traffic.calls;
    if (g_frames.passes.empty()) return;
    applyScissor(g_frames.passes.at(static_cast<std::size_t>(index)));
}

void finish() { glFinish(); }

Backlog::~Backlog() {
    for (const Fence& fence : m_fences)
        if (fence.context == g_context) glDeleteSync(static_cast<GLsync>(fence.sync));
}

void Backlog::noteSent() {
    if (!available() || g_frames.rehearsing) return;
    m_fences.push_back({glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0), g_context});
    const auto beyond = static_cast<std::ptrdiff_t>(m_fences.size()) - m_most;
    if (beyond <= 0) return;
    for (auto fence = m_fences.begin(); fence != m_fences.begin() + beyond; ++fence) {
        if (fence->context != g_context) continue;
        const auto sync = static_cast<GLsync>(fence->sync);
        glClientWaitSync(sync, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(sync);
    }
    m_fences.erase(m_fences.begin(), m_fences.begin() + beyond);
}

void apply(const DrawState& state) {
    g_frames.drawState = static_cast<std::uint64_t>(state.blend) | std::uint64_t{state.depthTest} << 8 |
                         std::uint64_t{state.depthWrite} << 9 | std::uint64_t{state.cullBack} << 10;
    if (g_frames.rehearsing) return;  // as a program's values: noted, and set again by the frame drawn
    applyBlend(state.blend);
    setEnabled(GL_DEPTH_TEST, state.depthTest);
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    setEnabled(GL_CULL_FACE, state.cullBack);
}

// Within a frame drawn again in part, the screen is drawn only within the part, whatever else limits it.
void setScissor(const std::optional<Rect>& pixels) {
    g_frames.scissor = pixels;
    // The part that the next call is limited to is set by `pass`; until then, the first, as a safe default.
    const bool inParts = !g_frames.damage.empty() && g_frames.target == g_frames.screen;
    applyScissor(inParts ? std::optional(g_frames.damage.front()) : std::nullopt);
}

void clear(Color color) {
    const int passes = drawing(hashOfValue(color), false);
    if (passes == 0) return;
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    for (int i = 0; i < passes; ++i) {
        pass(i);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

}  // namespace engine::gl
