// A widget that shows a sprite: plain, as nine slices, partly filled, or on a mesh of the caller's.
#pragma once

#include "engine/widgets/chained.h"
#include "engine/widgets/painter.h"

namespace engine {

/// The side from which a partly filled picture grows.
enum class FillFrom { Left, Right, Bottom, Top };

/// Its preferred size is the sprite's. Only a sprite with a border is stretched across a row or column.
class Picture : public Chained<Picture> {
public:
    /// Given the picture's size, gives triangles measured from its centre.
    using MeshMaker = std::function<FlatMesh(Vec2 size)>;

    explicit Picture(std::string name, SpriteRef sprite = {});

    Picture& sprite(SpriteRef sprite);
    const SpriteRef& sprite() const { return m_sprite; }
    Picture& color(Color tint);
    Color color() const { return m_tint; }

    /// False stretches a sprite whole even though it has a border.
    Picture& sliced(bool on);
    /// Shows the sprite undistorted: all of it within the rectangle, or cropped to cover the rectangle.
    Picture& contain();
    Picture& cover();

    /// Shows only this fraction, 0 to 1, as a gauge does.
    Picture& fillAmount(float amount);
    float fillAmount() const { return m_fillAmount; }
    Picture& fillFrom(FillFrom side);

    /// Asked each time the picture is drawn. An empty function brings the rectangle back.
    Picture& mesh(MeshMaker maker);

    std::string describe() const override { return m_sprite.name(); }

protected:
    void paint(Painter& painter) const override;
    float contentWidth() const override;
    float contentHeight(float width) const override;

private:
    enum class Fit { Stretch, Contain, Cover };

    Rect spriteBox() const;
    Rect filledBox() const;

    SpriteRef m_sprite;
    Color m_tint = kWhite;
    bool m_sliced = true;
    Fit m_fit = Fit::Stretch;
    float m_fillAmount = 1;
    FillFrom m_fillFrom = FillFrom::Left;
    MeshMaker m_meshMaker;
};

}  // namespace engine
