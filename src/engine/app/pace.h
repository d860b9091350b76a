// The clock of what moves on its own for as long as it is shown: a flag's wave, drifting dust, a turning
// marker, soldiers marking time. While the screen stands still but for them, the clock steps only 15 times a
// second, so that they all change on the same frames and the frames between show nothing new and are not
// drawn; while anything else changes the whole screen, such as the camera moving, it keeps time with every
// frame. The application moves it at the start of each frame; without one it keeps time with every frame.
#pragma once

namespace engine::pace {

inline constexpr float kStillStepsPerSecond = 15.f;

/// Seconds since the scene was loaded, as of the clock's last step.
float time();
/// Whether the clock steps in this frame.
bool steps();

/// Time that a component collects frame by frame and spends at the clock's steps.
class Collected {
public:
    /// The seconds to move by in this frame: all that were collected when the clock steps, else none.
    float add(float seconds);

private:
    float m_seconds = 0.f;
};

/// For the application: a frame of so many seconds begins, while the screen stands still or not.
void beginFrame(float seconds, bool still);
/// For the application: a scene is loaded.
void restart();

}  // namespace engine::pace
