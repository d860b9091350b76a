// Whether there is an OpenGL ES context, ownership of its objects, and the little drawing state we change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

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

// Each frame's drawing is summed up in a fingerprint, so that a frame that would show what the screen shows
// already need not be drawn. While a frame is rehearsed, the calls that touch pixels (clearing, drawing
// triangles, copying pictures) only add to the fingerprint; all else, such as uploads, is done as ever.

void beginFrame(bool rehearse);
struct Fingerprint {
    std::uint64_t value = 0;
    /// False when the frame's picture cannot be told from its calls alone: something was drawn between
    /// frames, or the frame asked for it to be drawn.
    bool known = false;
};
Fingerprint endFrame();
bool rehearsing();
/// Counts the frames begun; a picture drawn into in this frame is told by the calls that drew it.
std::uint64_t frameNumber();
/// Numbers for the contents of pictures, never given twice.
std::uint64_t newStamp();
/// The frame must be drawn: its picture depends on something that a rehearsal cannot do.
void cannotTell();

void note(std::uint64_t value);
std::uint64_t hashOf(std::span<const std::byte> bytes);
template <class T>
void noteBytes(const T& value) {
    note(hashOf(std::as_bytes(std::span(&value, 1))));
}
/// Called before a call that touches pixels; false when the call is only to be noted.
bool drawing();

/// Waits until the GPU has done all that it was given.
void finish();

}  // namespace engine::gl
