// Changing scenes and views behind a transition.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace Misc {

inline constexpr int kPhaseCovered = 2;
inline constexpr int kPhaseFinished = 3;

/// Returns at once; the scene changes when the screen has faded out. A scene does its slow loading in its
/// `start` task, so every load is asynchronous.
void LoadScene(const std::string& sceneName);

/// Closes and opens the blinds without a change of scene, reporting phase 1 and then the two above.
void ZTransEffect(std::function<void(int phase)> onPhase);

/// Logs the names of a node and its ancestors, innermost first.
void PrintParentList(const engine::Node& node);

}  // namespace Misc
