// Whether the player may give commands, and the buttons that show it.
#pragma once

namespace TurnLoop {

/// It is his turn, and the loop waits for him.
bool cmdEnable();
void setCmdEnable(bool on);

/// A menu or a chain of dialogs is running.
bool cmdProcess();
void setCmdProcess(bool on);

/// Closes the passing panels and lets him give the next command.
void waitPlayerCmd();
/// Clears both flags without a word to the screen, for the next game.
void resetControls();

}  // namespace TurnLoop
