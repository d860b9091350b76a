// Saving the running game into a slot, and loading it from one.
#pragma once

#include <string_view>
#include <vector>

struct DataSave;

namespace Datacenter {

/// Fills `rawSaves` from the files. A game whose scenario is missing or damaged gets an `error` text.
void loadRawSaves();

/// Makes the slot's game the running game. Throws std::runtime_error when the slot is empty or its game
/// cannot be played; the running game then stays as it was.
void loadSave(int id);

/// Notes in the game when, where and by what program it is being saved, and logs the line with the time
/// played since the last save and in all.
void stamp(DataSave& game, std::string_view logLine);

/// Waits until the file is written. Throws FileError when it cannot be; the slot then keeps its old game.
void saveAsync(int idx);
/// Keeps a copy outside the slots, for developers.
void saveAsyncDev();

void removeSave(int saveId);
std::vector<int> getSaveIdListByStoryId(int storyId);

}  // namespace Datacenter
