// A watch over the running game, kept at the start of every turn.
#pragma once

namespace Datacenter {

/// Logs whatever contradicts the rules of forces, legions and offices. It changes nothing.
void check_db();

}  // namespace Datacenter
