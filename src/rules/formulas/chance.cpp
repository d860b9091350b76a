/*
 * Makes one draw from the shared rules generator; a draw equal to the rate fails.
 */
#include "rules/formulas/chance.h"

#include "base/log.h"
#include "base/platform.h"
#include "base/random.h"

namespace DataHelper {

bool isSucc(float rate, float forced) {
    // A negative `forced` means no override, and outside the editor it is ignored whatever its
    // value.
    if (forced >= 0 && Platform::inEditor()) {
        Log::warning("issucc is overwrite to {0}", forced);
        rate = forced;
    }
    return Rng::rules().value() < rate;
}

}  // namespace DataHelper
