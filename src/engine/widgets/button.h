// A push button with a text, an icon, or both. It acts through `onClick`.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

namespace engine {

/// A centred row of the children "icon" and "label"; more may be added.
class Button : public Chained<Button> {
public:
    explicit Button(std::string name, std::string text = {});

    Button& text(std::string text);
    const std::string& text() const { return m_label.text(); }
    Button& fontSize(float size);
    Button& icon(SpriteRef sprite, float side = kAuto);
    Label& label() const { return m_label; }

    /// The sprite at rest. Its namesakes ending in "_hover" and "_pressed" are used where they exist, and a
    /// tint where they do not. With no sprite the button is an invisible area.
    Button& look(SpriteRef sprite);
    const SpriteRef& look() const { return m_rest; }
    /// Multiplies the look.
    Button& color(Color tint);
    Color color() const { return m_tint; }
    /// Drops the padding and the usual size: the button is as large as its look, or its children.
    Button& bare();

    std::string describe() const override { return m_rest.name(); }

protected:
    void paint(Painter& painter) const override;
    bool listensFor(Gesture gesture) const override { return gesture == Gesture::Click; }
    float contentWidth() const override;
    float contentHeight(float width) const override;

private:
    Vec2 fixedLookSize() const;

    Picture& m_icon;
    Label& m_label;
    SpriteRef m_rest;
    SpriteRef m_hovered;
    SpriteRef m_pressed;
    Color m_tint = kWhite;
};

}  // namespace engine
