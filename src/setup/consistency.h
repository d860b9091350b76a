// A watch over the running game, kept at the start of every turn.
#pragma once

namespace Datacenter {

/// Logs whatever contradicts the rules of forces, legions and offices. It changes nothing.
void check_db();

/// Computes afresh what forces, legions, armies and tiles keep for quick reading, logs how that differs
/// from what they keep, and puts back what they kept. Gives the number of differences.
int check_caches();

/// In the editor, logs how full the caches of pictures and sounds are.
void DumpInfo();
/// Logs the legions of force 1, and who and what is in its third.
void debug_save();

}  // namespace Datacenter
