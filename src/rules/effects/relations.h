// Forces growing fond of each other, or hostile.
#pragma once

namespace LogicHelper {

/// Half the amount counts where the player is concerned. Waits for a message to him when the level changes.
/// Ids that name no pair of forces are ignored.
void RelationChange(int groupaid, int groupbid, int amount);

}  // namespace LogicHelper
