// The two sides of a duel or a debate.
#pragma once

namespace ports {

/// A is the challenger. The numbers are the results by which scripts hear who won.
enum class Side { A = 1, B = 2 };

}  // namespace ports
