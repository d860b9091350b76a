// Everything that the game finds under "database/", made from the sources in content/.
#pragma once

#include <filesystem>
#include <string>

#include "base/table.h"

namespace pack {

// File name to bytes.
using PackedFiles = Table<std::string, std::string>;

// The same sources always give the same bytes. Throws SourceError at the first fault in them.
// `covers` is the folder of the pictures cover_<scenario id>.jpg; without it the scenarios have no covers.
PackedFiles packDatabase(const std::filesystem::path& content, const std::filesystem::path& covers = {});

}  // namespace pack
