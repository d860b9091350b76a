#include "rules/formulas/chance.h"

#include "base/random.h"

namespace DataHelper {

bool isSucc(float rate) { return Rng::rules().value() < rate; }

}  // namespace DataHelper
