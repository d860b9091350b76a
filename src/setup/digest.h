// A fingerprint of a game, by which two runs of the same game with the same seed are told apart.
#pragma once

#include <string>

struct DataSave;

namespace Datacenter {

/// The MD5 of everything that is saved, but for what changes by merely saving or looking: the clocks,
/// the program's version and the camera.
std::string digestOf(const DataSave& game);

}  // namespace Datacenter
