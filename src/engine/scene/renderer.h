// Draws a tree of nodes through its cameras. It only reads the tree. Needs GL.
#pragma once

#include <vector>

#include "engine/gfx/render_target.h"
#include "engine/render/render_list.h"
#include "engine/scene/node.h"

namespace engine {

class Camera;

class Renderer {
public:
    /// Draws the running cameras with targets of their own, then the last of the others into `screen`,
    /// which turns black when there is none. Shaders read `time` as `u_time`: the application gives them the
    /// clock of what moves on its own (`engine/app/pace.h`).
    void drawScene(const Node& root, RenderTarget& screen, float time);

    /// Draws one camera, running or not, into a target of its `pixelSize`.
    void drawCamera(const Node& root, Camera& camera, RenderTarget& destination, float time = 0.f);

    /// What the last of these calls sent to the GPU.
    const RenderStats& stats() const { return m_stats; }

private:
    void begin(const Node& root, float time);
    void present(Camera& camera, RenderTarget& destination);
    void drawFinished(const Camera& camera, RenderTarget& destination);
    void drawPlain(const Camera& camera, RenderTarget& destination);

    RunningComponents m_runningBelow;
    const std::vector<Component*>* m_running = nullptr;
    RenderList m_list;
    RenderStats m_stats;
    float m_time = 0.f;
};

}  // namespace engine
