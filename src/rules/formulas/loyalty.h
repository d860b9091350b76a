// The loyalty that an officer starts with, and how it wears away.
#pragma once

#include "state/records/fwd.h"

namespace DataHelper {

/// His loyalty on joining the force that he now belongs to: from 70 to 100.
int recalcZhong(const DataHero& hero);
/// Draws what an officer or a captive loses, never more than he has.
int calcZhongDec(const DataHero& hero);

}  // namespace DataHelper
