// The given names from which children born during a game are named.
#pragma once

#include <string>

namespace Datacenter {

/// Takes the given names, in the current language, of the running game's heroes other than bandits.
void CollectLastNames();
/// A name that many heroes share is drawn more often. "?" when there are none.
std::string GetRandomLastName();

}  // namespace Datacenter
