// The built-in sprites by name, and the way widgets are told which sprite to show.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/gfx/sprite.h"

namespace engine {

/// A sprite of the sheet "atlas/ui_atlas" ("button"), or, for a name with a slash, a whole built-in picture
/// ("pictures/menu"). Null when there is none.
SpritePtr findSprite(std::string_view name);
/// The same, but a whole picture that is not in memory is read and decoded on another thread while the
/// calling task waits.
SpritePtr findSpriteInBackground(std::string_view name);

/// A sprite of a built-in sheet: a picture `<sheet>.png` described by `<sheet>.json`.
SpritePtr findSprite(std::string_view sheet, std::string_view name);

/// The part of `rect` that shows: around the pixels with any alpha that a linear filter reads in it, its own
/// and those just beyond its edges, one pixel more on each side, which the filter still reads at their edge,
/// and no more than `rect`. Blended over the scene, the rest leaves every pixel as it was, unless the texture
/// is drawn from smaller copies of itself. Empty when nothing shows.
Rect shownPartOf(const Image& image, const Rect& rect);

/// How many of the sprite's pixels make one canvas unit.
float densityOf(const Sprite& sprite);

/// Made from a name, a sprite, a texture or nothing. A name that finds nothing is logged and shows nothing.
class SpriteRef {
public:
    SpriteRef() = default;
    SpriteRef(std::nullptr_t) {}
    SpriteRef(std::string name);
    SpriteRef(const char* name) : SpriteRef(std::string(name)) {}
    SpriteRef(SpritePtr sprite);
    SpriteRef(TexturePtr texture) : SpriteRef(makeSprite(std::move(texture))) {}

    static SpriteRef white();

    const std::string& name() const { return m_name; }
    const SpritePtr& get() const { return m_sprite; }
    explicit operator bool() const { return m_sprite != nullptr; }

    /// In canvas units; zero without a sprite.
    Vec2 size() const;
    /// Whether it has a border, and so is meant to be stretched.
    bool isSliced() const { return m_sprite && m_sprite->border != Border{}; }

private:
    std::string m_name;
    SpritePtr m_sprite;
};

}  // namespace engine
