// The big-map test harness: it starts a game of a chosen scenario by itself, as if the developer had opened
// the big map directly, and once the map has started runs a test case against the live game. It works only
// inside the editor; the test cases are in cases.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/records/const/armies.h"
#include "state/records/fwd.h"

namespace test2 {

/// The scenario whose new game the harness starts, and the force that the start-up hook makes the player's.
inline int load_sid = 2;
inline int select_group = 2;

/// Set once the harness has started its game; later harness objects then do nothing.
inline bool m_inited = false;
/// The big map was opened directly: true until the first front-end scene starts, or, outside the editor,
/// until a harness is created.
inline bool BigMapTestScene = true;

/// What a harness placed in the big-map scene does when the scene is made: inside the editor, on the first
/// direct opening, brings up the file store and starts a new game of `load_sid`.
void onCreate();
/// What it does when the scene starts: sets the scene's start-up hook to `tc_test_select_group` with
/// `select_group`, then `caseToRun`, when the map was opened directly.
void onStart(std::function<void()> caseToRun);

/// Brings up what the title would have: the bootstrap object and file store when there are none, the advert
/// front, and the local copy of the server's configuration.
void prepareEnvironment();
/// A new game of the scenario in `Datacenter::curGame`, without fog and with heroes who never die.
void tc_simulate_newgame(int sid);

// Fixtures of the test cases. They throw std::runtime_error for an id that the game lacks.

/// A battle army of 5000 soldiers of the heroes (the first leads) on the tile, its heroes marked as acted.
DataArmy& ApiNewArmy(const std::vector<int>& heroes, CONST::WEAPON land, CONST::WEAPON water, GridXY tile);
DataArmy& ApiNewArmy(int hero, CONST::WEAPON land, CONST::WEAPON water, GridXY tile);
/// The same for a transport with an empty cargo.
DataArmy& ApiNewTrans(const std::vector<int>& heroes, GridXY tile);
void ApiSetArmyGrid(DataArmy& army, GridXY tile);

// Waiting, for trying out the task machinery.

/// Logs the frame before and after five seconds, then does the same with a frame-driven sequence.
void TestAwait();
/// Runs the action after so many seconds, in a task of its own; not awaitable.
void delayToDo(float seconds, std::function<void()> action);
/// Three duels in a row between the two heroes, the first's force made the player's.
void pk_async(int challenger, int opponent);

}  // namespace test2
