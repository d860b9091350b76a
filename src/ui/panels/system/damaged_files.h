// Tells the player of his files that could not be read, and where each is kept now.
#pragma once

#include <string>
#include <vector>

#include "base/files.h"

/// One line for each file: which it was, and where it is kept, or that it could not be moved.
std::vector<std::string> damagedFileLines(const std::vector<Files::SetAside>& files);

/// Waits while a notice names the files set aside since the last notice. Does nothing when there were none.
void tellOfDamagedFiles();
