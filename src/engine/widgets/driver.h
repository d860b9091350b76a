// Works the interface as a player would, for tests and tools. Events go through the canvas's own hit test,
// so a widget that is hidden, covered or off the screen cannot be clicked. Needs no window.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/event.h"

namespace engine {

class Widget;

namespace driver {

/// The pixel at which `click` would press, for a caller that sends its own events. Throws as `click` does.
Vec2 aimAt(Widget& widget);
/// Whether `click` would reach the shown widget now, nothing covering it.
bool reachable(Widget& widget);
/// Presses and releases the mouse over the widget, first scrolling it into view if it is in a scroll view.
/// Throws std::runtime_error, saying why, when the widget is out of the pointer's reach.
void click(Widget& widget);
/// The same for the widget that `Widget::find` gives on the current canvas.
void click(std::string_view path);
/// Clicks the topmost shown label with exactly this text, such as a button's or a list cell's.
void clickText(std::string_view text);

/// Drags between two points given as fractions of the widget's rectangle.
void drag(Widget& widget, Vec2 from, Vec2 to);
void wheel(Widget& widget, float notches);

/// To the field that has the focus.
void type(std::string text);
void press(KeyEvent key);

/// The shown widgets from `root` down, one to a line and indented: name, content, state and screen pixels.
std::string dump(const Widget& root);
/// Whether a shown label from `root` down contains this text.
bool shows(const Widget& root, std::string_view text);

}  // namespace driver
}  // namespace engine
