// Mends the contradictions that older versions and older tools left in saves and scenarios.
// Every repair logs a line beginning "FIX START", and then one line for each change; an intact game has none.
#pragma once

namespace Datacenter {

/// These see only ids.
void repairBeforeLinking();
/// These need the references.
void repairAfterLinking();

}  // namespace Datacenter
