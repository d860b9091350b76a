// Whether there is an OpenGL ES context, ownership of its objects, and the little drawing state we change.
#pragma once

#include <optional>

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

}  // namespace engine::gl
