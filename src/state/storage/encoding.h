// The storage encoding of nearly every file of the game: JSON, compressed with zlib, written as Base64.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "state/records/fwd.h"

/// A download that reads well, but is another scenario or pack than the one asked for.
struct NotAskedForError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace GameDB {

std::string encode(std::string_view json);
/// Throws CodecError for anything else than the storage encoding, and for what inflates beyond reason.
std::string decode(std::string_view coded);

/// Copies that hold the saved members and nothing else. That of a game names the same scenario object.
std::shared_ptr<DataSave> cloneSave(const DataSave& save);
std::shared_ptr<DataStory> cloneStory(const DataStory& story);

/// Reads a scenario, and notes the digest of its text. Throws CodecError or JsonError.
std::shared_ptr<DataStory> decodeStory(std::string_view coded);

// Built-in data. These throw when the resource is missing or damaged.
std::string readBuiltIn(std::string_view resource);
DataFix getFix();
FixLegends GetFixLegends();

}  // namespace GameDB
