// A window on content larger than itself, moved by dragging, the wheel or its scrollbar.
#pragma once

#include "engine/widgets/scrollbar.h"

namespace engine {

/// Give it a size, let it grow, or set a `maxSize` up to which it is as large as its content.
class ScrollView : public Chained<ScrollView> {
public:
    explicit ScrollView(std::string name, Axis axis = Axis::Vertical);

    /// Add to this. It starts as a column (a row when horizontal), and may be made a grid.
    Widget& content() const { return m_content; }

    /// How far the content is moved from its top or left end, in canvas units.
    float offset() const;
    float maxOffset() const;
    ScrollView& scrollTo(float offset);
    /// Scrolls as little as will show the whole of a widget of the content.
    ScrollView& reveal(const Widget& widget);

protected:
    void update(float seconds) override;
    bool listensFor(Gesture gesture) const override;
    void handle(const GestureEvent& event) override;
    float contentWidth() const override;
    float contentHeight(float width) const override;

private:
    /// The part of a vector along which the content moves when the offset grows.
    float along(Vec2 vector) const { return m_axis == Axis::Vertical ? vector.y : -vector.x; }
    float lengthOf(const Widget& widget) const;
    void moveTo(float offset);
    void refreshBar();

    Axis m_axis;
    Widget& m_viewport;
    Widget& m_content;
    Scrollbar& m_bar;
    bool m_dragging = false;
    float m_draggedThisFrame = 0;
    float m_speed = 0;
};

}  // namespace engine
