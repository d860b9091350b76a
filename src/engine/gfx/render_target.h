// Something to draw into: a texture, or the window. All but construction needs GL.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/gfx/texture.h"

namespace engine {

enum class Depth { None, Buffered };

class RenderTarget {
public:
    explicit RenderTarget(IVec2 size, Depth depth = Depth::None);

    /// The window's own surface, which has no texture.
    static RenderTarget window(IVec2 size) { return RenderTarget(size, Depth::Buffered, nullptr); }

    /// A target from a pool, with any content; it goes back when the last pointer to it is dropped.
    static std::shared_ptr<RenderTarget> temporary(IVec2 size, Depth depth = Depth::None);
    /// Frees the pooled targets that nobody holds.
    static void trimPool();
    /// Frees those that nobody holds and no frame has taken since this one (see `gl::frameNumber`).
    static void trimPool(std::uint64_t takenBefore);

    IVec2 size() const { return m_size; }
    const TexturePtr& texture() const { return m_texture; }

    /// Sends drawing here, over the whole surface.
    void bind();
    /// Reads the pixels back.
    Image read();
    /// Copies the picture over the whole of `destination`, stretching it smoothly.
    void copyTo(RenderTarget& destination);
    /// Copies the picture onto the window, of the same size, as no part of any frame.
    void showOn(RenderTarget& window);
    /// The same for the pixels from `low` to `high` (not included) alone.
    void showOn(RenderTarget& window, IVec2 low, IVec2 high);

    unsigned framebuffer();

private:
    RenderTarget(IVec2 size, Depth depth, TexturePtr texture);
    void blit(unsigned source, const RenderTarget& destination) const;

    IVec2 m_size;
    Depth m_depth;
    TexturePtr m_texture;
    gl::Object m_framebuffer{gl::Kind::Framebuffer};
    gl::Object m_depthBuffer{gl::Kind::Renderbuffer};
};

using RenderTargetPtr = std::shared_ptr<RenderTarget>;

}  // namespace engine
