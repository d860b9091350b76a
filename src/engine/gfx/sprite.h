// A named rectangle of a texture, as shown by widgets and by flat objects in the scene.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/rect.h"
#include "engine/gfx/texture.h"

namespace engine {

/// The margins, in pixels, that keep their size when a sprite is stretched as nine slices.
struct Border {
    float left = 0.f;
    float bottom = 0.f;
    float right = 0.f;
    float top = 0.f;

    bool operator==(const Border&) const = default;
};

struct Sprite {
    TexturePtr texture;
    Rect rect;  ///< in the texture's pixels
    Border border;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.f;
    std::string name;
    /// The part of `rect` that a flat object in the scene covers, when known; see `shownPartOf`.
    std::optional<Rect> shown;

    /// `rect` in texture coordinates.
    Rect uv() const { return uvOf(rect); }
    /// A rectangle of the texture's pixels in texture coordinates.
    Rect uvOf(const Rect& pixels) const {
        const Vec2 size = texture->size();
        return Rect::between(pixels.min() / size, pixels.max() / size);
    }
    Rect shownPart() const { return shown.value_or(rect); }
};

using SpritePtr = std::shared_ptr<Sprite>;

/// A sprite over the whole of a texture, named like it; null for no texture.
inline SpritePtr makeSprite(TexturePtr texture, Border border = {}) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = Rect::between({0.f, 0.f}, texture->size());
    sprite->border = border;
    sprite->name = texture->name;
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace engine
