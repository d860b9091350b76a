// The files of the save slots.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/records/fwd.h"

namespace GameDB {

/// Slots are numbered from 0, which the automatic save writes.
int saveSlotCount();

/// One entry for each slot, null where it is empty. A file that cannot be read is renamed aside.
std::vector<std::shared_ptr<DataSave>> getSaves();

/// Writes a game's JSON text to a slot. Safe on any thread. A text too large for `getSaves` to read back is
/// refused with FileError, and the slot keeps the file it had.
void save(int slotid, std::string_view json);
/// Keeps a copy for developers, named after the scenario and the game's date.
void saveDev(const DataSave& save);
void removeSave(int slotid);

// For bug reports.
std::optional<std::string> readSaveRaw(int slotid);
int getSaveSize(int slotid);

}  // namespace GameDB
