// Makes and releases the running game's script context, finds the scenario's scripts, and writes the
// script log.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "state/records/fwd.h"

class SSContext;

namespace ScriptHelper {

/// The running game's context, or null when its scenario has no main script.
SSContext* current();

/// The main script lookup, when the big map opens a game: releases any context, then makes, sets up and
/// runs a new one when the scenario has a main script. Waits.
void OpenMainScript();
/// A new context for the running game, set up but with no scenario script run. Waits.
SSContext& Create();
/// Stops a context hearing the game and clears the script timers. Harmless twice, and for null.
void Release(SSContext* sc);
/// Releases and drops the running game's context: when the map closes.
void Drop();

/// A line on the script log, and in developer mode in the author's console.
void JSLog(std::string_view line);

/// Where a scenario's author keeps its files in developer mode: the text of the first of these data-folder
/// files that exists, with its path; nothing when none does.
struct FoundScript {
    std::string text;
    std::string path;
};
std::optional<FoundScript> findDataFile(std::string_view first, std::string_view second);

/// In the editor: the scenario's scripts, as files in the data folder's "LastStory/".
void ExtraAllScript(const DataSave& save);

/// Whether the scenario's author may run scripts from the data folder.
bool authorMode();

}  // namespace ScriptHelper
