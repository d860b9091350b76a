// Places the harness in the scenes, as a developer places it in the big-map scene of the editor: the big
// map then brings up its own game and runs a case, and the first front-end scene switches it off.
#pragma once

#include <string_view>

namespace test2 {

/// Call once the application has named its scenes. Throws std::invalid_argument for an unknown case.
void placeHarness(std::string_view caseName);

/// Opens the big map directly, as the editor does with the scene at hand.
void openBigMap();

}  // namespace test2
