// Whether the player may give commands, and the buttons that show it.
#pragma once

#include "base/tasks.h"

namespace TurnLoop {

/// It is his turn, and the loop waits for him.
bool cmdEnable();
void setCmdEnable(bool on);

/// A menu or a chain of dialogs is running.
bool cmdProcess();
void setCmdProcess(bool on);

/// Closes the passing panels and lets him give the next command.
void waitPlayerCmd();
/// Clears the flags without a word to the screen, for the next game.
void resetControls();

/// A hook of the scenario's script has kept the loop waiting for a while: the System menu is all the player
/// may open meanwhile, to save, load or leave the game.
bool scriptHolds();

/// Held by the loop while it waits for a hook of the script. Once the hook has waited for a moment, the
/// System button shows alone.
class ScriptHold {
public:
    ScriptHold();
    ~ScriptHold();
    ScriptHold(const ScriptHold&) = delete;
    ScriptHold& operator=(const ScriptHold&) = delete;

    /// After the hook has returned: lets a command the player began meanwhile finish, closes a menu he left
    /// open and hides the button again. Waits.
    void end();

private:
    tasks::Task m_patience;  // until the button shows
};

}  // namespace TurnLoop
