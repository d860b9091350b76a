// What a duel does to the two armies.
#pragma once

struct PkParam;

namespace LogicHelper {

/// The winner is whoever alone has health left. Morale passes to his army; the other is shaken by the defeat
/// of its best officer, and destroyed by the death of its commander. Waits.
void procPkRs(const PkParam& duel);

}  // namespace LogicHelper
