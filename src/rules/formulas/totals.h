// The refresh of the lists and totals that forces, legions and buildings keep for quick reading.
#pragma once

namespace DataHelper {

/// Refreshes every active force that is `dirty`, or all active ones, and with them every building's income
/// and upkeep. Operations only mark a force dirty; whoever reads totals calls this first.
void updateMetadata(bool all = false);

}  // namespace DataHelper
