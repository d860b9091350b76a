// On which side one force stands towards another.
#pragma once

#include "state/records/const/forces.h"

namespace DataHelper {

/// Forces are enemies unless a treaty or a common coalition says otherwise. Id 0 is everyone's enemy.
CONST::GROUPRELATION getGroupRelation(int groupid1, int groupid2);

}  // namespace DataHelper
