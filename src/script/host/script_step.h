// The script step of the big map, in the game and in the simulation alike: the scenario's scripts start when
// the map has been built, and stop before it is left.
#pragma once

namespace ScriptStep {

/// In the editor, exports the scenario's scripts first; for the scenario's author, offers the console. Then
/// the main script lookup. Waits.
void open();
/// Stops the scripts hearing the game, before the map is left or replaced.
void release();
/// Drops the context, when the map is gone.
void close();

}  // namespace ScriptStep
