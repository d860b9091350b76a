// A widget that shows text, with the markup of engine/text/rich_text.h.
#pragma once

#include "engine/text/text_layout.h"
#include "engine/widgets/chained.h"
#include "engine/widgets/handlers.h"

namespace engine {

/// By default one line for each line of the text, aligned Left, in the ink of the ground it lies on; a text
/// too large for its rectangle is drawn smaller, and of its lines those that still lie outside the rectangle
/// are not drawn. Markup colours too pale for dark ink's ground are deepened.
class Label : public Chained<Label> {
public:
    /// A link of the text, with one box in the label's own space for each line it touches.
    struct Link {
        std::string address;
        std::vector<Rect> boxes;
    };

    explicit Label(std::string name, std::string text = {});

    Label& text(std::string text);
    const std::string& text() const { return m_text; }
    /// False shows tags as they stand, as a name typed by a stranger should be.
    Label& markup(bool on);

    Label& fontSize(float size);
    float fontSize() const { return m_format.fontSize; }
    Label& bold(bool on = true);
    Label& lineSpacing(float factor);
    Label& align(Align align);
    /// Breaks lines at the label's width.
    Label& wrap(bool on = true);
    /// False lets a line run out of its rectangle sideways.
    Label& shrink(bool on);
    /// Ends a line too wide for the rectangle, even at the smallest size, in an ellipsis where it is cut.
    Label& elide(bool on = true);
    /// Whether a line of the text as drawn now is cut short.
    bool elided() const;
    /// Whether the text as drawn runs out of the rectangle with no ellipsis to say so.
    bool overflows() const;
    /// Whether the text is drawn smaller than its size, to fit.
    bool shrunk() const { return textLayout().fontSize < m_format.fontSize; }

    Label& color(Color color);
    /// Takes the ink of its ancestors again.
    Label& inheritColor();
    /// None while it takes the ink of its ancestors.
    std::optional<Color> color() const { return m_color; }
    Label& outline(Color color = kBlack, float thickness = 2);
    /// Replaces all colours by a blend from the top of the text to its bottom.
    Label& gradient(Color top, Color bottom);
    Label& linkColor(Color color);

    /// Called with the address of a clicked link.
    Label& onLink(std::function<void(const std::string&)> handler);
    std::vector<Link> links() const;

    /// The lines as they are drawn in the present rectangle.
    const TextLayout& textLayout() const;

    std::string describe() const override { return '"' + m_text + '"'; }

protected:
    void paint(Painter& painter) const override;
    bool listensFor(Gesture gesture) const override;
    void handle(const GestureEvent& event) override;
    float contentWidth() const override;
    float contentHeight(float width) const override;

private:
    struct Gradient {
        Color top;
        Color bottom;
    };

    Label& reparse();
    Label& reflow();
    TextFormat formatFor(float width) const;
    Rect textBox() const;
    Rect lineBox(const Rect& block, std::size_t line) const;
    bool withinBox(const Rect& row) const;
    Color colorOf(const StyledCharacter& styled, Color plain) const;
    void paintGlyphs(Painter& painter, bool outlines) const;

    std::string m_text;
    StyledText m_styled;
    TextFormat m_format;
    Align m_align = Align::Left;
    bool m_markup = true;
    bool m_wraps = false;
    bool m_shrinks = true;
    bool m_elides = false;
    std::optional<Color> m_color;
    std::optional<Gradient> m_gradient;
    Color m_linkColor;
    Color m_outlineColor = kBlack;
    float m_outline = 0;
    Handlers<const std::string&> m_linkHandlers;

    mutable TextLayout m_layout;
    mutable std::optional<Vec2> m_layoutRoom;  // the size that `m_layout` was made for
};

}  // namespace engine
