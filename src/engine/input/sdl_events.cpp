/*
 * Turns one SDL event into at most one engine event: the event's type picks a helper, which
 * converts its coordinates, button, key or finger. Positions leave here in screen pixels with y
 * counted from the bottom. The finger helper keeps a table of followed fingers between calls, so
 * finger events have to come through in the order in which SDL reports them.
 */
#include "engine/input/sdl_events.h"

#include <algorithm>
#include <array>
#include <utility>

#include <SDL2/SDL.h>

#include "engine/app/screen.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// Searched from the front by keycode. Several codes may share one key, as the two Enter keys do,
// and a system back key acts as Escape.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_F4, Key::F4},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_v, Key::V},
    {SDLK_x, Key::X},
};

/// The system's ids of the fingers we follow; the index is our finger number.
std::array<std::optional<SDL_FingerID>, input::kMaxTouches> g_fingers;

/// SDL counts from the top left, here in fractions of the window.
Vec2 toPixels(Vec2 fraction) { return Vec2(fraction.x, 1.f - fraction.y) * Vec2(screen::size()); }

Vec2 mousePixels(SDL_Window& window, int x, int y) {
    // Starting at 1 keeps the division below finite should the call leave the sizes unwritten.
    IVec2 points(1);
    SDL_GetWindowSize(&window, &points.x, &points.y);
    // The half aims at the middle of a point. In a window 100 points high on a screen of 200
    // pixels, y = 0 becomes 0.005 from the top and so pixel 199 from the bottom.
    return toPixels((Vec2(x, y) + 0.5f) / Vec2(points));
}

std::optional<InputEvent> fromButton(const SDL_MouseButtonEvent& event, SDL_Window& window) {
    PointerButton button = PointerButton::Primary;
    switch (event.button) {
        case SDL_BUTTON_LEFT: break;
        case SDL_BUTTON_RIGHT: button = PointerButton::Secondary; break;
        case SDL_BUTTON_X1: button = PointerButton::Back; break;
        default: return std::nullopt;
    }
    return PointerEvent{.phase = event.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up,
                        .position = mousePixels(window, event.x, event.y),
                        .button = button};
}

std::optional<InputEvent> fromFinger(const SDL_TouchFingerEvent& event, PointerPhase phase) {
    // A finger going down looks for an empty slot, any other event for the slot that holds its id.
    // If finger 0 lifts while finger 1 stays, the next to land becomes 0 and the other keeps its
    // number.
    const auto sought = phase == PointerPhase::Down ? std::nullopt : std::optional(event.fingerId);
    const auto slot = std::ranges::find(g_fingers, sought);
    // A finger that found no slot on landing stays unseen until it is lifted and put down again,
    // since its moves do not claim a slot freed meanwhile.
    if (slot == g_fingers.end()) return std::nullopt;
    *slot = phase == PointerPhase::Up ? std::nullopt : std::optional(event.fingerId);
    return PointerEvent{phase, toPixels({event.x, event.y}), static_cast<int>(slot - g_fingers.begin()),
                        true};
}

KeyEvent fromKey(const SDL_KeyboardEvent& event) {
    // Matches what the key means in the current layout, not its place on the keyboard.
    const auto* known = std::ranges::find(kKeys, event.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
    return {.key = known == std::end(kKeys) ? Key::Other : known->second,
            .down = event.state == SDL_PRESSED,
            .control = (event.keysym.mod & KMOD_CTRL) != 0,
            .shift = (event.keysym.mod & KMOD_SHIFT) != 0};
}

}  // namespace

std::optional<InputEvent> translateEvent(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return PointerEvent{PointerPhase::Move, mousePixels(window, event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return fromButton(event.button, window);
        case SDL_MOUSEWHEEL:
            return WheelEvent{mousePixels(window, event.wheel.mouseX, event.wheel.mouseY),
                              event.wheel.preciseY};
        case SDL_FINGERDOWN: return fromFinger(event.tfinger, PointerPhase::Down);
        case SDL_FINGERMOTION: return fromFinger(event.tfinger, PointerPhase::Move);
        case SDL_FINGERUP: return fromFinger(event.tfinger, PointerPhase::Up);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return fromKey(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_TEXTEDITING: return CompositionEvent{event.edit.text, event.edit.start};
        default: return std::nullopt;
    }
}

}  // namespace engine
