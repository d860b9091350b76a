// The root of a widget tree. It covers the screen and, while it lives, takes part in the main loop: it hears
// input before the 3D scene and is drawn over it. Input and layout work without a window.
#pragma once

#include <memory>

#include "engine/input/event.h"
#include "engine/widgets/widget.h"

namespace engine {

class Atlas;
class InputField;
class PointerRouter;
struct FlatBatches;

class Canvas final : public Widget {
public:
    static constexpr Vec2 kDefaultReference{1136, 640};

    explicit Canvas(Vec2 reference = kDefaultReference);
    ~Canvas() override;

    /// The youngest canvas, which is the scene's; null when there is none.
    static Canvas* current();

    /// The canvas is scaled until this many units just fit the screen, and is wider or taller by what is
    /// over.
    void setReference(Vec2 reference);
    Vec2 reference() const { return m_reference; }
    /// Screen pixels to one canvas unit.
    float scaleFactor() const { return m_scale.x; }
    /// Follows a change of the screen's size now, and not only in the next frame.
    void fitScreen();

    /// The topmost touchable widget at a screen pixel.
    Widget* hitTest(Vec2 pixel);
    /// Clicks the widget for a key, as the pointer would at its middle: only when it is shown and enabled,
    /// and nothing covers it there. True when it was clicked.
    bool clickForKey(Widget& widget);

    /// The field that typing goes to, if any.
    InputField* focus() const;
    void setFocus(InputField* field);

    // The main loop calls these; a test without one may too.

    /// True when the event was the interface's, and so is not the map's.
    bool dispatch(const InputEvent& event);
    /// Frees removed widgets and lets the shown ones animate.
    void advance(float seconds);
    /// Fills the list with this frame's triangles.
    void paintInto(FlatBatches& list, Atlas& atlas);

private:
    class LoopLink;

    Vec2 m_reference;
    float m_unsteppedSeconds = 0;
    Handle<InputField> m_focus;
    std::unique_ptr<PointerRouter> m_pointers;
    std::unique_ptr<LoopLink> m_link;
};

}  // namespace engine
