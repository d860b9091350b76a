/*
 * Switches the cameras and panel roots between the three modes, at once or behind a transition
 * whose phases the caller's task waits for.
 */
#include "ui/panels/scene_mode.h"

#include "base/tasks.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "map3d/camera/camera3d.h"
#include "map3d/camera/special_cameras.h"
#include "services/scene_changes.h"
#include "ui/panels/registry.h"

namespace {

PanelRoot panelsOf(SCENEMODE mode) {
    if (mode == SCENEMODE::PK) return PanelRoot::Duel;
    return mode == SCENEMODE::SZ ? PanelRoot::Debate : PanelRoot::BigMap;
}

}  // namespace

void switchSceneMode(SCENEMODE mode) {
    // A camera that does not exist yet is skipped; the others are set on or off by the same mode.
    if (Camera3D::Instance) Camera3D::Instance->cam().setEnabled(mode == SCENEMODE::BIGMAP);
    if (CameraPK::Inst) CameraPK::Inst->cam().setEnabled(mode == SCENEMODE::PK);
    if (const auto debate = debateCameraNode.lock())
        debate->getOrAdd<engine::Camera>().setEnabled(mode == SCENEMODE::SZ);
    resRef::Inst().showMode(panelsOf(mode));
}

void switchSceneMode(SCENEMODE mode, const std::function<void(int)>& onPhase) {
    behindBlinds([&](int phase) {
        // The switch comes before the callback, which therefore already finds the new mode in
        // place.
        if (phase == Misc::kPhaseCovered) switchSceneMode(mode);
        if (onPhase) onPhase(phase);
    });
}

void behindBlinds(const std::function<void(int)>& onPhase) {
    // The phases are handled in the caller's task, so none arrives after that has been cancelled.
    const auto reached = std::make_shared<int>(0);
    // The effect shares ownership of the number, so it can still write to it after the caller's
    // task has ended.
    Misc::ZTransEffect([reached](int phase) { *reached = phase; });
    for (const int phase : {Misc::kPhaseCovered, Misc::kPhaseFinished}) {
        // Because of >=, both phases are still handled in order if the effect passes the first one
        // between two checks.
        tasks::until([&] { return *reached >= phase; });
        onPhase(phase);
    }
}
