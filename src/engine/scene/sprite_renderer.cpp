#include "engine/scene/sprite_renderer.h"

#include <cmath>

#include "engine/render/render_list.h"
#include "engine/scene/node.h"

namespace engine {

void SpriteRenderer::update(float seconds) {
    if (frames.empty()) return;
    m_framePosition =
        std::fmod(m_framePosition + seconds * framesPerSecond, static_cast<float>(frames.size()));
    sprite = frames[static_cast<std::size_t>(m_framePosition)];
}

namespace {

/// Whether a clear pixel of the picture leaves the screen as it was: the material draws the picture where
/// the quad puts it, times a colour, and blends it. A smaller copy of a texture spreads its pixels further
/// than the part that shows, so a mipmapped one is drawn whole.
bool leavesClearPixelsUnseen(const Material& material, const Texture& texture) {
    const gl::Blend blend = material.state.blend;
    const bool readsThePictureAsPlaced =
        material.tintsMainTexture() && material.get<Vec4>("_MainTexTransform") == Vec4(1.f, 1.f, 0.f, 0.f);
    return readsThePictureAsPlaced && (blend == gl::Blend::Alpha || blend == gl::Blend::Additive) &&
           !material.state.depthWrite && texture.options().filter != Filter::Mipmapped;
}

}  // namespace

void SpriteRenderer::draw(RenderList& list) const {
    if (!sprite || color.a <= 0.f) return;
    const Mat4& world = node().worldMatrix();
    const Vec2 size = sprite->rect.size() / sprite->pixelsPerUnit;
    Vec3 across = Vec3(world[0]) * size.x;
    Vec3 upward = Vec3(world[1]) * size.y;
    if (facesCamera) {  // the node's own flip, a scale of -1, still mirrors the picture; a parent's does not
        const Vec3 scale = node().scale();
        across = list.view().right * std::copysign(glm::length(across), scale.x);
        upward = list.view().up * std::copysign(glm::length(upward), scale.y);
    }

    // The quad covers only the part of the picture that shows, so that a still screen has less to draw again
    // under it; the picture lands on the same pixels as over the whole rectangle.
    const Rect& rect = sprite->rect;
    const Rect part = leavesClearPixelsUnseen(*material, *sprite->texture) ? sprite->shownPart() : rect;
    if (part.empty()) return;
    const Vec2 low = (part.min() - rect.min()) / rect.size();
    const Vec2 high = (part.max() - rect.min()) / rect.size();
    const Vec3 rectCorner = Vec3(world[3]) - across * sprite->pivot.x - upward * sprite->pivot.y;
    const Vec3 corner = rectCorner + across * low.x + upward * low.y;
    const Vec3 side = across * (high.x - low.x);
    const Vec3 rise = upward * (high.y - low.y);
    const Bounds box = Bounds::around(corner + (side + rise) * 0.5f, glm::abs(side) + glm::abs(rise));
    if (!list.view().frustum.touches(box)) return;
    list.addTriangles(*material, sprite->texture.get(), world[3])
        .addQuad({corner, corner + rise, corner + rise + side, corner + side}, sprite->uvOf(part), color);
}

}  // namespace engine
