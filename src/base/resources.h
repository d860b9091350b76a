// The built-in resources: what the build makes from content/, found by a path such as "database/fix".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Resources {

/// "resources" beside the folder of the running program, or where it is installed, "share/meridox".
const std::filesystem::path& root();
void setRoot(std::filesystem::path folder);

/// The file of a resource. The name may leave out the extension, and never leads out of the root.
std::optional<std::filesystem::path> find(std::string_view name);
bool exists(std::string_view name);
std::optional<std::string> read(std::string_view name);

}  // namespace Resources
