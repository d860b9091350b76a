// The screen and the desktop around it. Without a window these keep what they are told, so tests can read it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/rect.h"

namespace engine::screen {

inline constexpr IVec2 kInitialSize{1280, 720};

/// The size of the drawing surface in pixels.
IVec2 size();
void resize(IVec2 pixels);

/// Dots per inch of the display; 0 when unknown.
float dpi();
/// The pixels of the whole display; `size()` without a window.
IVec2 displaySize();

bool fullscreen();
/// The display switched to its mode nearest to `pixels`, or a window of that size on the desktop.
void setResolution(IVec2 pixels, bool fullscreen);

/// Turns typing on, with the input method's candidates shown near `field` (in pixels), or off.
void setTextInput(const std::optional<Rect>& field);

std::string clipboard();
void setClipboard(const std::string& text);

/// Whether `openLink` would take this address: http or https, without blanks or control characters.
bool isWebLink(std::string_view url);

/// Opens a web address in the player's browser. False when it is refused or there is no window.
bool openLink(const std::string& url);

}  // namespace engine::screen
