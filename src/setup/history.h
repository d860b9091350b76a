// The notable events of the running game, and the record that a won game leaves behind.
#pragma once

#include <vector>

#include "state/records/const/stories.h"
#include "state/records/loose_value.h"

namespace Datacenter {

/// Notes an event under today's date.
void AddHistoryRecord(HistoryRecordType type, std::vector<LooseValue> param = {});

/// Completes the game's statistics and writes them to the play history, which shows them from the next start.
void SaveHistoryRecord();

}  // namespace Datacenter
