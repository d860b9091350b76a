// The little language of meridox-drive: a command to a line, and '#' before a comment.
#pragma once

#include <iosfwd>
#include <string>

namespace drive {

/// Stops at the first line that fails, and throws std::runtime_error with its number and the reason.
void runScript(std::istream& script, std::ostream& output);

/// The commands, a line each.
std::string describeCommands();

}  // namespace drive
