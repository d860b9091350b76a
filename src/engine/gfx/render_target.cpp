/*
 * Draws into textures or the window through framebuffers made when first needed, and lends out
 * temporary targets from one shared pool. Binding a target also tells the gl functions of it, so
 * that the record of the frame's calls stays true. copyTo() is recorded as a call of the frame,
 * while showOn() copies at once and is not. The source's framebuffer is fetched before the
 * destination is bound, since making one binds it.
 */
#include "engine/gfx/render_target.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

namespace engine {
namespace {

struct Pooled {
    RenderTargetPtr target;
    std::uint64_t taken = 0;  // the number of the frame that took it last
};
std::vector<Pooled> g_pool;

bool isIdle(const Pooled& pooled) {
    // The texture is counted too: someone may keep it after dropping its target, and lending the
    // target again would draw over their picture.
    return pooled.target.use_count() == 1 && pooled.target->texture().use_count() == 1;
}

}  // namespace

RenderTarget::RenderTarget(IVec2 size, Depth depth)
    : RenderTarget(size, depth, std::make_shared<Texture>(glm::max(size, 1))) {}

RenderTarget::RenderTarget(IVec2 size, Depth depth, TexturePtr texture)
    : m_size(glm::max(size, 1)), m_depth(depth), m_texture(std::move(texture)) {}

RenderTargetPtr RenderTarget::temporary(IVec2 size, Depth depth) {
    for (Pooled& pooled : g_pool) {
        const RenderTarget& target = *pooled.target;
        // The size is clamped as in the constructor, so a request for 0 by 0 finds a target of 1
        // by 1.
        if (isIdle(pooled) && target.m_size == glm::max(size, 1) && target.m_depth == depth) {
            pooled.taken = gl::frameNumber();
            return pooled.target;
        }
    }
    return g_pool.emplace_back(std::make_shared<RenderTarget>(size, depth), gl::frameNumber()).target;
}

void RenderTarget::trimPool() { std::erase_if(g_pool, isIdle); }

void RenderTarget::trimPool(std::uint64_t takenBefore) {
    // With `takenBefore` 10, an idle target last taken in frame 9 goes and one taken in frame 10
    // stays.
    std::erase_if(
        g_pool, [takenBefore](const Pooled& pooled) { return pooled.taken < takenBefore && isIdle(pooled); });
}

unsigned RenderTarget::framebuffer() {
    if (!m_texture) return 0;
    // Asked before id(), which would make the object and hide that nothing is attached to it yet.
    if (m_framebuffer.exists()) return m_framebuffer.id();

    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->glId(), 0);
    if (m_depth == Depth::Buffered) {
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer.id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_size.x, m_size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer.id());
    }
    return m_framebuffer.id();
}

void RenderTarget::bind() {
    const unsigned id = framebuffer();
    if (m_texture) m_texture->drawnInto();
    gl::noteTarget(id, m_size);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, m_size.x, m_size.y);
    gl::setScissor(std::nullopt);
}

Image RenderTarget::read() {
    bind();
    // RGBA32 with the bottom row first, just as glReadPixels gives it, so no rows need turning
    // over.
    Image image(m_size.x, m_size.y);
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes().data());
    return image;
}

void RenderTarget::copyTo(RenderTarget& destination) {
    const GLuint source = framebuffer();
    destination.bind();
    // Tells which picture is copied and its size; the destination was already noted by bind().
    const std::array<std::uint64_t, 3> data{source, m_texture ? m_texture->contentStamp() : 0,
                                            gl::hashOfValue(m_size)};
    const int passes = gl::drawing(gl::hashOfValue(data), false);
    for (int i = 0; i < passes; ++i) {
        gl::pass(i);
        blit(source, destination);
    }
}

void RenderTarget::showOn(RenderTarget& window) {
    const GLuint source = framebuffer();
    gl::noteTarget(window.framebuffer(), window.m_size);
    glBindFramebuffer(GL_FRAMEBUFFER, window.framebuffer());
    // A blit is cut by the scissor as drawing is, so a limit left by the frame must be off.
    glDisable(GL_SCISSOR_TEST);
    blit(source, window);
}

void RenderTarget::showOn(RenderTarget& window, IVec2 low, IVec2 high) {
    const GLuint source = framebuffer();
    gl::noteTarget(window.framebuffer(), window.m_size);
    glBindFramebuffer(GL_FRAMEBUFFER, window.framebuffer());
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    // The same corners serve both sides, so each pixel lands where it came from: (10, 10) to (20,
    // 30) copies 10 by 20 pixels.
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void RenderTarget::blit(unsigned source, const RenderTarget& destination) const {
    // Binds for reading alone; the caller must already have bound the destination for drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, destination.m_size.x, destination.m_size.y,
                      GL_COLOR_BUFFER_BIT, m_size == destination.m_size ? GL_NEAREST : GL_LINEAR);
}

}  // namespace engine
