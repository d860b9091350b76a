// How close two forces are, and what that lets them see of each other.
#pragma once

#include <string>

#include "state/records/const/forces.h"
#include "state/records/const/places.h"
#include "state/records/fwd.h"

namespace DataHelper {

CONST::RELATIONLEVEL getGroupRelationLevel(int groupid1, int groupid2);

/// Friendly allies share the view of their areas, intimate ones also what their armies and outposts see.
bool isAllyShareView(const DataGroup& a, const DataGroup& b, CONST::SHARE_VIEW_LEVEL level);
/// Only intimate allies show each other their numbers. False when either is null.
bool isAllyShareData(const DataGroup* a, const DataGroup* b);

/// A number as a stranger sees it: 3725 becomes "3???".
std::string getAbstractNumber(int number);

}  // namespace DataHelper
