/*
 * Shows one sprite, or a mesh textured with it, in the widget's rectangle. The setters store how
 * it is fitted and filled, the content sizes tell layout what the sprite needs, and `paint`
 * combines the fitted box with a temporary clip.
 */
#include "engine/widgets/picture.h"

#include <algorithm>

#include "engine/widgets/skin.h"

namespace engine {

Picture::Picture(std::string name, SpriteRef shown) : Chained(std::move(name)) {
    // The sprite is set first, because `hug` looks at the stored one.
    sprite(std::move(shown)).hug(!m_sprite.isSliced()).touchable();
}

Picture& Picture::sprite(SpriteRef sprite) {
    // Compared before the old sprite is replaced; a swap at equal size costs no new layout.
    if (sprite.size() != m_sprite.size()) invalidateLayout();
    if (const std::optional<Color> readable = skin().inkOn(sprite.name())) ink(*readable);
    m_sprite = std::move(sprite);
    return *this;
}

Picture& Picture::color(Color tint) {
    m_tint = tint;
    return *this;
}

Picture& Picture::sliced(bool on) {
    m_sliced = on;
    return *this;
}

Picture& Picture::contain() {
    m_fit = Fit::Contain;
    return *this;
}

Picture& Picture::cover() {
    m_fit = Fit::Cover;
    return *this;
}

Picture& Picture::fillAmount(float amount) {
    m_fillAmount = clamp01(amount);
    return *this;
}

Picture& Picture::fillFrom(FillFrom side) {
    m_fillFrom = side;
    return *this;
}

Picture& Picture::mesh(MeshMaker maker) {
    m_meshMaker = std::move(maker);
    return *this;
}

float Picture::contentWidth() const { return std::max(m_sprite.size().x, Widget::contentWidth()); }

// An unsliced sprite of 200 by 100 given a width of 50 asks for 25. A sliced one keeps its natural
// height, as does an empty one, which has no width to divide by.
float Picture::contentHeight(float width) const {
    const Vec2 natural = m_sprite.size();
    const bool keepsShape = !m_sprite.isSliced() && natural.x > 0;
    return std::max(keepsShape ? width * natural.y / natural.x : natural.y, Widget::contentHeight(width));
}

// For a square sprite of 100 in a box of 200 by 100 the ratios are 2 and 1. Contain takes 1 and
// leaves the sides free; cover takes 2 and reaches 50 beyond the top and bottom.
Rect Picture::spriteBox() const {
    const Rect box = bounds();
    if (m_fit == Fit::Stretch || !m_sprite) return box;
    const Vec2 ratio = box.size() / m_sprite.size();
    const float factor = m_fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vec2 reach = m_sprite.size() * factor / 2.0f;
    return Rect::between(box.center() - reach, box.center() + reach);
}

// The empty part is cut from the side opposite the start: 0.25 from the left of a 200 wide picture
// takes 150 off the right.
Rect Picture::filledBox() const {
    const Vec2 empty = size() * (1 - m_fillAmount);
    return inset(bounds(),
                 {m_fillFrom == FillFrom::Right ? empty.x : 0, m_fillFrom == FillFrom::Bottom ? empty.y : 0,
                  m_fillFrom == FillFrom::Left ? empty.x : 0, m_fillFrom == FillFrom::Top ? empty.y : 0});
}

// Partial filling clips the sprite and does not squeeze it. A mesh takes precedence and ignores
// the fit and slicing. The clip is restored even when nothing was drawn, as the painter is shared.
void Picture::paint(Painter& painter) const {
    const Rect outerClip = painter.state.clip;
    const bool cropped = m_fillAmount < 1 || m_fit == Fit::Cover;
    if (!cropped || painter.clipTo(filledBox())) {
        if (m_meshMaker) painter.drawMesh(m_sprite, m_meshMaker(size()), size() / 2.0f, m_tint);
        else painter.drawSprite(m_sprite, spriteBox(), m_tint, m_sliced);
    }
    painter.state.clip = outerClip;
}

}  // namespace engine
