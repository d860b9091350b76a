/*
 * Ties a widget tree to the main loop: it lays the tree out on the screen, routes input into it
 * and paints it as triangles. The loop reaches a canvas through its LoopLink, which passes events
 * to dispatch, time to advance and frames to paintInto. Hit tests and painting first fit the
 * canvas to the screen and settle the tree, so that both work on the current layout. Removed
 * widgets stay in memory until the next advance, so a widget may be removed while its own handler
 * runs.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/app/loop.h"
#include "engine/app/overlay.h"
#include "engine/app/screen.h"
#include "engine/widgets/atlas.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/pointer_router.h"

namespace engine {
namespace {

/// After a long pause the animations go on from where they were.
constexpr float kLongestCatchUp = 1;

// Not owned, and in order of creation, so the last is the youngest.
std::vector<Canvas*> g_canvases;

}  // namespace

class Canvas::LoopLink final : public Overlay {
public:
    explicit LoopLink(Canvas& canvas) : m_canvas(canvas) { addOverlay(*this); }
    ~LoopLink() override { removeOverlay(*this); }

    bool handle(const InputEvent& event) override { return m_canvas.dispatch(event); }
    bool covers(Vec2 pixel) override { return m_canvas.hitTest(pixel) != nullptr; }
    void update(float seconds) override { m_canvas.advance(seconds); }
    // A frame drawn after its rehearsal draws what the rehearsal painted, unless another canvas has
    // cleared the atlas since.
    void draw(IVec2 screenSize, bool again) override {
        Atlas& atlas = Atlas::shared();
        if (!again || m_paintedWith != atlas.clears()) {
            m_canvas.paintInto(m_list, atlas);
            // Read again after painting, because paintInto may itself have cleared the atlas.
            m_paintedWith = atlas.clears();
        }
        m_list.draw(screenSize);
    }

private:
    Canvas& m_canvas;
    FlatBatches m_list;
    std::optional<std::uint64_t> m_paintedWith;  // the atlas's clears when last painted
};

Canvas::Canvas(Vec2 reference)
    : Widget("canvas"),
      m_reference(reference),
      m_pointers(std::make_unique<PointerRouter>(*this)),
      m_link(std::make_unique<LoopLink>(*this)) {
    g_canvases.push_back(this);
    pivot({0, 0});
    fitScreen();
    refreshShown();
}

// The tree is emptied here because the focus, the router and the link are already gone when the
// base's destructor runs. The canvas leaves the list last, so current() can still find it while
// panels undo their work.
Canvas::~Canvas() {
    clear();  // lets shown panels undo what they did on appearing
    m_removed.clear();
    std::erase(g_canvases, this);
}

Canvas* Canvas::current() { return g_canvases.empty() ? nullptr : g_canvases.back(); }

void Canvas::setReference(Vec2 reference) {
    m_reference = reference;
    fitScreen();
}

void Canvas::fitScreen() {
    // At least one pixel each way, so that a window of no size causes no division by zero.
    const Vec2 pixels = glm::max(screen::size(), 1);
    const float factor = std::min(pixels.x / m_reference.x, pixels.y / m_reference.y);
    // Multiplying before dividing keeps the fitted side exactly the reference's.
    const bool wide = pixels.x * m_reference.y > pixels.y * m_reference.x;
    // With the reference 1136x640, a screen of 1280x720 has the factor min(1.127, 1.125) = 1.125
    // and is the wider one, so the canvas becomes 1137.8x640 units.
    const Vec2 units = wide ? pixels * m_reference.y / pixels.y : pixels * m_reference.x / pixels.x;
    scale(factor).size(units.x, units.y);
}

Widget* Canvas::hitTest(Vec2 pixel) {
    fitScreen();
    settle();
    return topmostAt(pixel);
}

bool Canvas::clickForKey(Widget& widget) {
    if (!widget.isShown() || !widget.enabled() || widget.canvas() != this) return false;
    const Vec2 pixel = widget.toScreen().apply(widget.size() * 0.5f);
    Widget* listener = hitTest(pixel);
    while (listener && !listener->accepts(Gesture::Click)) listener = listener->parent();
    // The climb ends at the nearest ancestor that takes clicks: a button's own text leads back to
    // the button, a covering panel to something else or to null.
    if (listener != &widget) return false;
    widget.deliver({Gesture::Click, pixel, pixel / scaleFactor()});
    return true;
}

InputField* Canvas::focus() const { return m_focus.get(); }

void Canvas::setFocus(InputField* field) {
    InputField* previous = focus();
    if (field == previous) return;
    m_focus = field ? Handle(*field) : Handle<InputField>();
    if (previous) previous->endEditing();
    // The new focus is stored before endEditing runs, and that call may move the focus again; then
    // this field must not begin editing.
    if (field && focus() == field) field->beginEditing();
}

bool Canvas::dispatch(const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) return m_pointers->route(*pointer);
    if (const auto* wheel = std::get_if<WheelEvent>(&event)) return m_pointers->route(*wheel);
    return focus() && focus()->type(event);
}

void Canvas::advance(float seconds) {
    // The old list is destroyed at the end of this statement, when m_removed is already empty and
    // fit for use by the destructors.
    std::exchange(m_removed, {});
    fitScreen();
    m_pointers->refreshHover();

    std::vector<Widget*> shown;
    collectShown(shown);
    m_unsteppedSeconds = std::min(m_unsteppedSeconds + seconds, kLongestCatchUp);
    // The tolerance lets a frame that is a rounding error short of a step still take it; the
    // remainder may then fall slightly below zero and is made up by the next frame.
    for (; m_unsteppedSeconds >= kFixedStep * 0.999f; m_unsteppedSeconds -= kFixedStep) {
        for (Widget* widget : shown) {
            // An earlier widget's step may have hidden this one since the list was collected, so
            // it is asked again before each call.
            if (widget->m_shown) widget->fixedUpdate(kFixedStep);
        }
    }
    for (Widget* widget : shown) {
        if (widget->m_shown) widget->update(seconds);
    }
}

void Canvas::paintInto(FlatBatches& list, Atlas& atlas) {
    fitScreen();
    settle();
    const auto paintAll = [&] {
        Painter painter(list, atlas, screen::size());
        paintTree(painter);
    };
    paintAll();
    // What is no longer shown makes room; an atlas that has not grown whole grows until the frame fits.
    while (atlas.overflowed()) {
        // Asked before the clear, so that the repaint at full size is the last one even if the
        // frame still does not fit.
        const bool whole = atlas.grown();
        atlas.clear();
        paintAll();
        if (whole) return;
    }
}

}  // namespace engine
