/*
 * Passes scene changes and the blinds transition on to the running App, and logs a node's
 * ancestry.
 */
#include "services/scene_changes.h"

#include "base/log.h"
#include "engine/app/app.h"

namespace Misc {

// The header repeats these phases as plain ints; the asserts stop the build if the engine's enum
// is renumbered, before callbacks compare against the wrong phase.
static_assert(kPhaseCovered == static_cast<int>(engine::TransitionPhase::Covered));
static_assert(kPhaseFinished == static_cast<int>(engine::TransitionPhase::Finished));

void LoadScene(const std::string& sceneName) { engine::App::current().fadeToScene(sceneName); }

void ZTransEffect(std::function<void(int phase)> onPhase) {
    engine::App::current().playTransition(engine::TransitionStyle::Blinds,
                                          [onPhase = std::move(onPhase)](engine::TransitionPhase phase) {
                                              // Callers may pass no callback, and calling an empty
                                              // std::function would throw.
                                              if (onPhase) onPhase(static_cast<int>(phase));
                                          });
}

void PrintParentList(const engine::Node& node) {
    std::string names;
    for (const engine::Node* step = &node; step; step = step->parent()) names += step->name + '\n';
    Log::warning(names);
}

}  // namespace Misc
