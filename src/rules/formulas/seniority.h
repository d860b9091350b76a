// Who speaks for a party of officers.
#pragma once

#include "state/records/fwd.h"

namespace DataHelper {

/// Each officer in turn takes over if he is ahead in office, merit or command; a ruler who is not first in
/// the list takes over for good.
/// Null for an empty list.
DataHero* FindHighestGuanzhiOrExp(const HeroList& heroes);

}  // namespace DataHelper
