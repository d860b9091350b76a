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

void SpriteRenderer::draw(RenderList& list) const {
    if (!sprite || color.a <= 0.f) return;
    const Mat4& world = node().worldMatrix();
    const Vec2 size = sprite->rect.size() / sprite->pixelsPerUnit;
    Vec3 across = Vec3(world[0]) * size.x;
    Vec3 upward = Vec3(world[1]) * size.y;
    if (facesCamera) {
        across = list.view().right * glm::length(across);
        upward = list.view().up * glm::length(upward);
    }

    const Vec3 corner = Vec3(world[3]) - across * sprite->pivot.x - upward * sprite->pivot.y;
    const Bounds box = Bounds::around(corner + (across + upward) * 0.5f, glm::abs(across) + glm::abs(upward));
    if (!list.view().frustum.touches(box)) return;
    list.addTriangles(*material, sprite->texture.get(), world[3])
        .addQuad({corner, corner + upward, corner + upward + across, corner + across}, sprite->uv(), color);
}

}  // namespace engine
