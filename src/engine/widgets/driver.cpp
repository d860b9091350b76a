/*
 * Finds widgets, works out a screen pixel on them and sends the canvas the events a mouse or
 * keyboard would. Pointer actions go through reach, which scrolls the widget into view, then
 * hit-tests the pixel and throws if something else would get the event. Text and keys go to the
 * current canvas, which hands them to the focused field. The rest reads the tree: labels are
 * collected for searching, and dump writes it out as text.
 */
#include "engine/widgets/driver.h"

#include <algorithm>
#include <stdexcept>

#include "base/format.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"

namespace engine::driver {
namespace {

Canvas& currentCanvas() {
    if (!Canvas::current()) throw std::runtime_error("there is no canvas");
    return *Canvas::current();
}

// A widget counts as within itself, and null is within nothing.
bool isWithin(const Widget* widget, const Widget& outer) {
    while (widget && widget != &outer) widget = widget->parent();
    return widget != nullptr;
}

/// A widget that is not touchable itself, like a button's text, is reached through its ancestor.
bool isReachableAt(const Widget& widget, Vec2 pixel) {
    Canvas& canvas = *widget.canvas();
    const Widget* hit = canvas.hitTest(pixel);
    // A hit on something inside the widget counts as well as one on its ancestor; a sibling lying
    // on top is neither, and so blocks it.
    return hit && canvas.screenRect().contains(pixel) && (isWithin(hit, widget) || isWithin(&widget, *hit));
}

// Goes from the innermost scroll view outwards, so nested views each do their part. A widget that
// belongs to a view but not to its content is not scrolled by that view.
void scrollIntoView(Widget& widget) {
    for (Widget* outer = widget.parent(); outer; outer = outer->parent()) {
        auto* view = dynamic_cast<ScrollView*>(outer);
        if (view && isWithin(&widget, view->content())) view->reveal(widget);
    }
}

// For a widget of 200x40 units the fraction {0.25, 0.5} is the local point (50, 20), which
// toScreen then carries through every scale and rotation above it.
Vec2 pointOn(const Widget& widget, Vec2 fraction) {
    return widget.toScreen().apply(widget.size() * fraction);
}

Vec2 reach(Widget& widget, Vec2 fraction = Vec2{0.5f}) {
    if (!widget.isShown()) throw std::runtime_error(widget.path() + " is hidden");
    widget.canvas()->fitScreen();
    scrollIntoView(widget);
    // Worked out only after the scrolling, which may have moved the widget.
    const Vec2 pixel = pointOn(widget, fraction);
    if (isReachableAt(widget, pixel)) return pixel;
    const Widget* cover = widget.canvas()->hitTest(pixel);
    throw std::runtime_error(widget.path() +
                             (cover ? " is covered by " + cover->path() : " is out of reach"));
}

// Lists a parent before its children and siblings in their order, which clickText relies on. A
// hidden child is skipped with all that is below it.
void collectLabels(const Widget& widget, std::vector<Label*>& labels) {
    for (const auto& child : widget.children()) {
        if (!child->isShown()) continue;
        if (auto* label = dynamic_cast<Label*>(child.get())) labels.push_back(label);
        collectLabels(*child, labels);
    }
}

void dumpInto(std::string& lines, const Widget& widget, std::size_t depth) {
    if (!widget.visible()) return;
    const Rect box = widget.screenRect();
    const std::string content = widget.describe();
    // A disabled widget "ok" at depth 1 with the content "blue" gives "  ok blue disabled [10,20
    // 100x40]".
    lines += strFormat("{0}{1}{2}{3}{4} [{5:F0},{6:F0} {7:F0}x{8:F0}]\n", std::string(2 * depth, ' '),
                       widget.name().empty() ? "-" : widget.name(), content.empty() ? "" : " ", content,
                       widget.enabled() ? "" : " disabled", box.x, box.y, box.width, box.height);
    for (const auto& child : widget.children()) dumpInto(lines, *child, depth + 1);
}

}  // namespace

Vec2 aimAt(Widget& widget) { return reach(widget); }

// Takes the same steps as reach but answers false instead of throwing; it too may leave scroll
// views moved.
bool reachable(Widget& widget) {
    if (!widget.isShown()) return false;
    widget.canvas()->fitScreen();
    scrollIntoView(widget);
    return isReachableAt(widget, pointOn(widget, Vec2{0.5f}));
}

void click(Widget& widget) {
    const Vec2 pixel = reach(widget);
    // Taken before the events, as a handler for the press may remove the widget from its tree.
    Canvas& canvas = *widget.canvas();
    canvas.dispatch(PointerEvent{PointerPhase::Down, pixel});
    canvas.dispatch(PointerEvent{PointerPhase::Up, pixel});
}

void click(std::string_view path) { click(currentCanvas().get(path)); }

void clickText(std::string_view text) {
    std::vector<Label*> labels;
    collectLabels(currentCanvas(), labels);
    // Searched from the back, so that of two labels with the same text the later one in the tree
    // is clicked.
    const auto topmost = std::ranges::find(labels.rbegin(), labels.rend(), text, [](const Label* label) {
        return std::string_view(label->text());
    });
    if (topmost == labels.rend()) throw std::runtime_error(strFormat("no label shows \"{0}\"", text));
    click(**topmost);
}

void drag(Widget& widget, Vec2 from, Vec2 to) {
    const Vec2 start = reach(widget, from);
    // Fixed before the press, so the goal stays put if the widget follows the pointer. Unlike the
    // start it is not checked, and may lie outside the widget or under another.
    const Vec2 end = pointOn(widget, to);
    Canvas& canvas = *widget.canvas();
    canvas.dispatch(PointerEvent{PointerPhase::Down, start});
    canvas.dispatch(PointerEvent{PointerPhase::Move, end});
    canvas.dispatch(PointerEvent{PointerPhase::Up, end});
}

void wheel(Widget& widget, float notches) {
    const Vec2 pixel = reach(widget);
    widget.canvas()->dispatch(WheelEvent{pixel, notches});
}

void type(std::string text) { currentCanvas().dispatch(TextEvent{std::move(text)}); }

void press(KeyEvent key) { currentCanvas().dispatch(key); }

std::string dump(const Widget& root) {
    std::string lines;
    dumpInto(lines, root, 0);
    return lines;
}

bool shows(const Widget& root, std::string_view text) {
    std::vector<Label*> labels;
    collectLabels(root, labels);
    // Part of a label's text is enough here, while clickText wants all of it; an empty text
    // matches any label.
    return std::ranges::any_of(labels,
                               [text](const Label* label) { return label->text().find(text) != text.npos; });
}

}  // namespace engine::driver
