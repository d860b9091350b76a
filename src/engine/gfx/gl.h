// Whether there is an OpenGL ES context, ownership of its objects, and the little drawing state we change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"

namespace engine::gl {

/// False in tests and windowless runs, where nothing may be drawn but everything else works.
bool available();

/// The major and minor version of the context; none without one.
std::optional<IVec2> version();

/// Told by the window. Objects of an earlier context count as never made.
void setAvailable(bool available);

enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

/// Owns one GL object, made on first use.
class Object {
public:
    explicit Object(Kind kind) : m_kind(kind) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { reset(); }

    bool exists() const;
    unsigned id();
    void reset();

private:
    Kind m_kind;
    unsigned m_id = 0;
    unsigned m_context = 0;
};

enum class Blend { Opaque, Alpha, Premultiplied, Additive, Multiply };

struct DrawState {
    Blend blend = Blend::Alpha;
    bool depthTest = false;
    bool depthWrite = false;
    bool cullBack = false;  ///< front faces are those whose corners run clockwise on the screen

    bool operator==(const DrawState&) const = default;
};

/// The default state suits flat drawing over the scene.
void apply(const DrawState& state);

/// Limits drawing to a rectangle of pixels, or lifts the limit.
void setScissor(const std::optional<Rect>& pixels);

/// Clears the colour and depth of the current target.
void clear(Color color);

// Each frame's drawing is summed up call by call, so that a frame that would show what the screen shows
// already need not be drawn, and one that differs only in places is drawn again only there. Every call that
// touches pixels (clearing, drawing triangles, copying pictures) is recorded with a hash of all it depends on
// (the program and its uniforms, the bound textures and their contents, the drawing state, the target, its
// own data) and the rectangle that it may touch. While a frame is rehearsed, those calls are only recorded;
// all else, such as uploads, is done as ever.

/// One call that touched pixels.
struct Drawn {
    std::uint64_t hash = 0;
    bool onScreen = false;  ///< into the frame's screen, rather than a picture drawn along the way
    IVec2 low{0};
    IVec2 high{0};

    bool operator==(const Drawn&) const = default;
};

struct Fingerprint {
    /// False when the frame's picture cannot be told from its calls alone: something was drawn between
    /// frames, or the frame asked for it to be drawn.
    bool known = false;
    std::vector<Drawn> drawn;
};

/// `screen` is the framebuffer that the frame ends in; with a `damage`, what is drawn into it is limited to
/// those rectangles of pixels, and the rest keeps the last frame's picture.
void beginFrame(bool rehearse, unsigned screen = 0, std::vector<Rect> damage = {});
Fingerprint endFrame();
/// The rectangle of pixels of the screen within which frame `now` may differ from frame `before`: none when
/// they show the same, and the whole screen when that cannot be told.
std::optional<Rect> difference(const Fingerprint& before, const Fingerprint& now, IVec2 screenSize);
/// The same as a few rectangles apart, each to be drawn again on its own: none when the frames show the same.
std::vector<Rect> differences(const Fingerprint& before, const Fingerprint& now, IVec2 screenSize);

bool rehearsing();
/// Counts the frames begun; a picture drawn into in this frame is told by the calls that drew it.
std::uint64_t frameNumber();
/// Numbers for the contents of pictures, never given twice.
std::uint64_t newStamp();
/// The frame must be drawn: its picture depends on something that a rehearsal cannot do.
void cannotTell();

std::uint64_t hashOf(std::span<const std::byte> bytes);
template <class T>
std::uint64_t hashOfValue(const T& value) {
    return hashOf(std::as_bytes(std::span(&value, 1)));
}

// What the next calls that touch pixels depend on. Told as it changes; it lasts over frames, as GL's does.
void noteProgram(unsigned program);
/// Told when a program is linked: the locations of the samplers that it declares. A call depends on the
/// textures bound to the units that they read, and on no other.
void noteSamplers(unsigned program, std::span<const int> locations);
/// A sampler of the current program now reads this unit.
void noteSamplerUnit(int location, int unit);
/// A uniform of the current program.
void noteUniform(int location, std::uint64_t valueHash);
void noteTexture(int unit, unsigned texture, std::uint64_t contents);
/// The bound target; `screen` is compared with the frame's.
void noteTarget(unsigned framebuffer, IVec2 size);
/// The rectangle of the target, from -1 to 1 on both axes, that the next call that touches pixels keeps
/// within; without it, that call may touch the whole target.
void noteReach(const Rect& normalized);
/// For a call that was given a reach and then touched nothing.
void forgetReach();

/// Called before a call that touches pixels with a hash of its own data. Gives how many times the call is to
/// be made, each after `pass` with its number: none when it is only to be recorded or touches nothing of what
/// is drawn again, and otherwise once for each part of the screen drawn again that it reaches. A call that is
/// not `shaded` (a clear or a copy) depends on no program, texture or drawing state.
int drawing(std::uint64_t data, bool shaded = true);
/// Limits the next call to the part of the screen of its pass.
void pass(int index);

/// What has been sent to the driver since the start, for benchmarks: calls that touch pixels (a call made
/// once for each of several parts counts as many), and uploads of vertices, indices or instances.
struct Traffic {
    long calls = 0;
    long uploads = 0;
    std::size_t uploadedBytes = 0;
};
Traffic& traffic();

/// One part of a call: the hash of what it draws and the rectangle of the target, from -1 to 1, that it keeps
/// within.
struct Part {
    std::uint64_t data = 0;
    Rect reach;
};
/// As `drawing`, for a call whose parts are each recorded as a call of their own, so that a change in one
/// part counts only within that part's rectangle. Each part's data must tell all that the part draws.
int drawingParts(std::span<const Part> parts);
/// Whether a part of the last call told to `drawingParts` reaches the part of the screen of a pass; always,
/// in a frame drawn whole.
bool reaches(int pass, std::size_t part);

/// Waits until the GPU has done all that it was given.
void finish();

/// Bounds how many pieces of work of one kind the GPU may have been given and not yet done: once `most` newer
/// ones are noted, the oldest are waited for. The software driver was seen to keep what work drew into after
/// its texture was deleted while the game ran far ahead of it, and to let it go when the game kept close.
class Backlog {
public:
    explicit Backlog(int most) : m_most(most) {}
    Backlog(const Backlog&) = delete;
    Backlog& operator=(const Backlog&) = delete;
    ~Backlog();

    /// After the calls of a piece of work. Waits for the oldest pieces beyond `most`.
    void noteSent();

private:
    struct Fence {
        void* sync;
        unsigned context;
    };
    int m_most;
    std::vector<Fence> m_fences;  // the oldest first
};

}  // namespace engine::gl
