/*
 * Reads a file of the data folder by name; a name that does not resolve, or is no file, gives
 * nothing without a warning.
 */
#include "services/resources/outside_data.h"

#include "base/files.h"
#include "base/platform.h"

namespace OutsideData {

std::optional<std::string> readDataFile(std::string_view name) {
    const std::optional<Files::Path> path = Files::resolve(Platform::dataDir(), name);
    if (!path || !Files::isFile(*path)) return std::nullopt;
    return decodeOrWarn(name, [&] { return Files::read(*path); });
}

}  // namespace OutsideData
