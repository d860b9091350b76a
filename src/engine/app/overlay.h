// Something shown over the 3D scene, such as the widget tree: it hears input first and is drawn last.
#pragma once

#include "engine/input/event.h"

namespace engine {

/// Joins the loop with `addOverlay`. The overlay added last lies on top.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Called at the start of a frame for each event. True keeps the event from the overlays below, and a
    /// wheel or key event from the scene as well. The scene always sees the pointer, and asks `covers`.
    virtual bool handle(const InputEvent& event) = 0;

    /// Whether the overlay shields the scene from a pointer at this pixel.
    virtual bool covers(Vec2 pixel) = 0;

    /// Called every frame, drawn or not, after the scene's late update.
    virtual void update(float seconds) = 0;

    /// Called only with GL, with the whole screen as the target, after the cameras have drawn. `again`: the
    /// frame was rehearsed just before and nothing has changed since, so that what was made ready for the
    /// rehearsal may be drawn as it is.
    virtual void draw(IVec2 screenSize, bool again) = 0;
};

/// The overlay must be removed before it is destroyed; both may happen while an event is being handled.
void addOverlay(Overlay& overlay);
void removeOverlay(Overlay& overlay);

/// Whether any overlay covers this pixel.
bool isOverOverlay(Vec2 pixel);

/// For the main loop: each of these calls its namesake on every overlay in turn.
namespace overlays {
bool handle(const InputEvent& event);
void update(float seconds);
void draw(IVec2 screenSize, bool again);
}  // namespace overlays

}  // namespace engine
