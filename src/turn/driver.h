// The loop that plays a game: turn after turn, force after force, until it needs the player.
//
// The big map, or a program without a window, opens a game in one task:
//
//     prepareMap();  AI::init();  ...load the script...  prepareGame();  startGame();
//
// A step that throws is logged and shown, and the loop goes on. Once the game has ended no step runs.
#pragma once

namespace TurnLoop {

/// Puts the running game's facilities, fires and armies on the map.
void prepareMap();
/// The last preparations, once the map, the AI and the script are ready. Waits for the season's look.
void prepareGame();
/// Once the map is shown: reloads the advert, clears the bonuses, starts the tutorial in its scenario, then
/// opens a new game or resumes a loaded one, and plays until the player's turn or the end.
void startGame();
/// The run button: asks the player, ends his turn, and plays until his next one or the end.
void cmdRun();

// The pieces of those two, for whoever wants to stop between turns.

/// A new game's introduction, opening events and first turn, or the script's greeting of a loaded one.
void openStory();

enum class Halt { PlayerTurn, TurnOver, GameOver };

/// Lets the queued forces act. `init`: the first of them is the first since the game was opened.
Halt playQueue(bool init);

}  // namespace TurnLoop
