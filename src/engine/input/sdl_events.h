// From SDL's events to ours.
#pragma once

#include <optional>

#include "engine/input/event.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

/// Nothing for an event that is not input, and for a third finger.
std::optional<InputEvent> translateEvent(const SDL_Event& event, SDL_Window& window);

}  // namespace engine
