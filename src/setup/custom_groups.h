// The forces that the player puts together before a game starts.
#pragma once

#include "base/table.h"
#include "state/records/custom.h"

namespace Datacenter {

inline Table<int, DataCustomGroup> m_customgroups;  // by force id

}  // namespace Datacenter
