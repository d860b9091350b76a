// The three modes that share the big map's scene, each with its own camera and panels.
#pragma once

#include <functional>
#include <memory>

namespace engine {
class Node;
}

enum class SCENEMODE { BIGMAP, PK, SZ };

/// The node that carries the debate's camera, once the debate has a stage.
inline std::weak_ptr<engine::Node> debateCameraNode;

void switchSceneMode(SCENEMODE mode);
/// Switches while the blinds cover the screen, and waits until they are open again. `onPhase`, which may be
/// empty, hears of Misc::kPhaseCovered and Misc::kPhaseFinished.
void switchSceneMode(SCENEMODE mode, const std::function<void(int phase)>& onPhase);

/// Runs `onPhase` when the blinds have closed and when they are open again, and waits for that.
void behindBlinds(const std::function<void(int phase)>& onPhase);
