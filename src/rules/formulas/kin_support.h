// The help that sworn brothers and spouses give each other in the field.
#pragma once

#include "state/records/fwd.h"

/// Without anyone to help, the rate is 0 and the pointers are null.
struct BrotherSupport {
    float rate = 0;
    DataArmy* brother = nullptr;
};

struct SpouseSupport {
    float rate = 0;
    DataHero* husband = nullptr;
    DataHero* wife = nullptr;
};

namespace DataHelper {

/// Draws one of the neighbouring armies that a sworn brother leads.
BrotherSupport calcBrotherQiliUp(const DataArmy& army);
/// The first couple in the army of whom one is wounded.
SpouseSupport calcWifeHpUp(const DataArmy& army);

}  // namespace DataHelper
