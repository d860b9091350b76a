/*
 * Draws cameras in layers of work: `present` decides whether a kept picture will do,
 * `drawFinished` adds the post effect, and `drawPlain` fills the render list and sends it to the
 * GPU. `begin` must come first, since it sets the running components, the time and the zeroed
 * counts that the rest use.
 */
#include "engine/scene/renderer.h"

#include "engine/scene/camera.h"
#include "engine/scene/node.h"

namespace engine {

void Renderer::begin(const Node& root, float time) {
    m_running = &m_runningBelow.of(root);
    m_stats = {};
    m_time = time;
}

void Renderer::drawScene(const Node& root, RenderTarget& screen, float time) {
    begin(root, time);
    Camera* onScreen = nullptr;
    for (Component* component : *m_running) {
        auto* camera = dynamic_cast<Camera*>(component);
        // Cameras with a target draw as they are met, so the screen's camera can show their
        // pictures in the same frame.
        if (camera && camera->target) present(*camera, *camera->target);
        else if (camera) onScreen = camera;
    }
    if (onScreen) return present(*onScreen, screen);
    screen.bind();
    gl::clear(kBlack);
}

void Renderer::drawCamera(const Node& root, Camera& camera, RenderTarget& destination, float time) {
    begin(root, time);
    present(camera, destination);
}

void Renderer::present(Camera& camera, RenderTarget& destination) {
    // `drawPlain` reads the camera's matrices directly, and the test for a still picture compares
    // its lens, so both must be up to date.
    camera.refresh();
    if (!camera.still) {
        // Turning `still` on again later therefore starts with a new picture.
        camera.m_stillPicture.reset();
        return drawFinished(camera, destination);
    }
    if (!camera.m_stillPicture || camera.m_stillLens != camera.m_lens) {
        // A rehearsal would keep a picture that it did not draw.
        if (gl::rehearsing()) return gl::cannotTell();
        camera.m_stillPicture = RenderTarget::temporary(destination.size(), Depth::Buffered);
        camera.m_stillLens = camera.m_lens;
        // The post effect goes into the kept picture, so it is not run again for each copy.
        drawFinished(camera, *camera.m_stillPicture);
    }
    camera.m_stillPicture->copyTo(destination);
}

void Renderer::drawFinished(const Camera& camera, RenderTarget& destination) {
    if (!camera.postEffect) return drawPlain(camera, destination);
    // The effect reads one picture while it fills another, so the plain one needs a target of its
    // own.
    const RenderTargetPtr plain = RenderTarget::temporary(destination.size(), Depth::Buffered);
    drawPlain(camera, *plain);
    camera.postEffect(*plain, destination);
}

void Renderer::drawPlain(const Camera& camera, RenderTarget& destination) {
    const Mat4& pose = camera.m_toWorld;
    m_list.begin({.uniforms = {camera.m_viewProjection, pose[3], m_time},
                  .frustum = Frustum(camera.m_viewProjection),
                  .right = pose[0],
                  .up = pose[1],
                  .forward = pose[2]},
                 camera.replacement.get());
    for (const Component* component : *m_running) {
        if (hasLayer(camera.layers, component->node().layer)) component->draw(m_list);
    }

    destination.bind();
    gl::clear(camera.background);
    const RenderStats drawn = m_list.draw();
    // Counts add up over the cameras drawn since `begin`.
    m_stats.calls += drawn.calls;
    m_stats.triangles += drawn.triangles;
}

}  // namespace engine
