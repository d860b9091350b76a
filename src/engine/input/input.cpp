/*
 * Turns a queue of input events into state that game code can ask about during a frame. `inject`
 * only queues; `beginFrame`, run once a frame before the questions, clears what lasted one frame
 * and passes events on through `deliver`. Overlays see each event first, and `track` then updates
 * `g_state`, in places depending on whether an overlay took the event.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>
#include <vector>

#include "engine/app/overlay.h"

namespace engine::input {
namespace {

// Outside the screen, whose positions start at 0 in the bottom left; holds until the first pointer
// event.
constexpr Vec2 kNowhere(-1.f);

/// What is true for one frame only.
struct Happenings {
    bool pressed = false;
    bool released = false;
    bool secondaryReleased = false;
    bool backReleased = false;
    float wheel = 0.f;
    std::set<Key> keysPressed;
    std::set<Key> keysReleased;
};

struct State {
    std::deque<InputEvent> queue;
    Vec2 pointer = kNowhere;
    bool held = false;
    std::vector<Touch> touches;
    std::set<Key> keysHeld;
    Happenings frame;
};

State g_state;

void trackTouch(const PointerEvent& event) {
    auto touch = std::ranges::find(g_state.touches, event.finger, &Touch::finger);
    if (touch == g_state.touches.end()) {
        // A move or release of an unknown finger is ignored, as its press may have been dropped
        // while input was blocked.
        if (event.phase == PointerPhase::Down)
            g_state.touches.push_back({event.finger, event.position, TouchPhase::Began});
        return;
    }
    touch->position = event.position;
    touch->phase = event.phase == PointerPhase::Up ? TouchPhase::Ended : TouchPhase::Moved;
}

void track(const PointerEvent& event, bool taken) {
    if (event.touch) trackTouch(event);
    // Further fingers show up only in `touches`; they never move the pointer or press its buttons.
    if (event.finger != 0) return;
    g_state.pointer = event.position;
    if (event.phase == PointerPhase::Move) return;

    const bool down = event.phase == PointerPhase::Down;
    if (event.button == PointerButton::Secondary) {
        g_state.frame.secondaryReleased = !down && !taken;
    } else if (event.button == PointerButton::Back) {
        g_state.frame.backReleased = !down;
    } else if (std::exchange(g_state.held, down) != down) {
        (down ? g_state.frame.pressed : g_state.frame.released) = true;
    }
}

void track(const KeyEvent& event, bool taken) {
    if (!event.down) {
        // Honoured even if an overlay took it, so no key stays held, but reported only when its
        // press was recorded.
        if (g_state.keysHeld.erase(event.key) > 0) g_state.frame.keysReleased.insert(event.key);
    } else if (!taken && g_state.keysHeld.insert(event.key).second) {
        g_state.frame.keysPressed.insert(event.key);
    }
}

void deliver(const InputEvent& event) {
    const bool taken = overlays::handle(event);
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) track(*pointer, taken);
    else if (const auto* key = std::get_if<KeyEvent>(&event)) track(*key, taken);
    else if (const auto* wheel = std::get_if<WheelEvent>(&event); wheel && !taken)
        g_state.frame.wheel += wheel->notches;
}

// Releases and moves get through a block, so that what was held before it can still be let go.
bool passesBlock(const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) return pointer->phase != PointerPhase::Down;
    const auto* key = std::get_if<KeyEvent>(&event);
    return key && !key->down;
}

bool endsFrame(const InputEvent& event) {
    const auto* pointer = std::get_if<PointerEvent>(&event);
    return pointer && pointer->phase != PointerPhase::Move;
}

}  // namespace

Vec2 pointer() { return g_state.pointer; }
bool held() { return g_state.held; }
bool pressed() { return g_state.frame.pressed; }
bool released() { return g_state.frame.released; }
bool secondaryReleased() { return g_state.frame.secondaryReleased; }
bool backReleased() { return g_state.frame.backReleased; }
float wheel() { return g_state.frame.wheel; }
// The view is valid until the next `beginFrame` or `reset`, which may change the vector.
std::span<const Touch> touches() { return g_state.touches; }
bool keyPressed(Key key) { return g_state.frame.keysPressed.contains(key); }
bool keyReleased(Key key) { return g_state.frame.keysReleased.contains(key); }

void inject(InputEvent event) { g_state.queue.push_back(std::move(event)); }

void injectClick(Vec2 position) {
    for (const PointerPhase phase : {PointerPhase::Move, PointerPhase::Down, PointerPhase::Up}) {
        inject(PointerEvent{phase, position});
    }
}

bool hasPending() { return !g_state.queue.empty(); }

void beginFrame(bool blocked) {
    g_state.frame = {};
    std::erase_if(g_state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : g_state.touches) touch.phase = TouchPhase::Resting;

    while (hasPending()) {
        const InputEvent event = std::move(g_state.queue.front());
        g_state.queue.pop_front();
        if (blocked && !passesBlock(event)) continue;
        deliver(event);
        // Stopping at a press or release gives each a frame of its own: a click injected at once
        // is pressed in one frame and released in the next. A blocked frame empties the queue
        // instead.
        if (!blocked && endsFrame(event)) break;
    }
}

void reset() { g_state = {}; }

}  // namespace engine::input
