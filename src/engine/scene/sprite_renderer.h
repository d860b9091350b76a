// Shows a flat picture at a node, still or as a looping flip-book.
#pragma once

#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// The picture lies in the node's xy plane, sized by the sprite's pixels per unit and the node's scale.
class SpriteRenderer : public Component {
public:
    explicit SpriteRenderer(SpritePtr picture = nullptr) : sprite(std::move(picture)) {}

    SpritePtr sprite;
    Color color = kWhite;
    std::shared_ptr<const Material> material = plainMaterial("transparent");
    /// Ignores the node's rotation and turns to the camera.
    bool facesCamera = false;

    /// When there are any, `sprite` runs through them for ever.
    std::vector<SpritePtr> frames;
    float framesPerSecond = 12.f;

    void update(float seconds) override;
    void draw(RenderList& list) const override;

private:
    float m_framePosition = 0.f;
};

}  // namespace engine
