// Scripts, screen descriptions and biographies that come with a scenario.
#pragma once

#include <optional>
#include <string>

#include "state/records/fwd.h"

namespace Datacenter {

// Nothing when the scenario has no such resource or, with a warning, a damaged one.
std::optional<std::string> getResScript(const std::string& filename);
std::optional<std::string> getResUIScript(const std::string& filename);

/// The hero's biography in the current language, else the built-in one; empty when there is neither.
std::string GetLegend(const DataHero& hero);

}  // namespace Datacenter
