/*
 * Shows 3, 2 and 1 in a toast, waiting after each, and returns once the toast is closed.
 */
#include "turn/advert_countdown.h"

#include "base/tasks.h"
#include "base/translate.h"
#include "ports/hud.h"

namespace TurnLoop {

void adsWillShow() {
    constexpr int kSeconds = 3;
    for (int left = kSeconds; left > 0; --left) {
        ports::hud().toast(Translate::StrFormat("SYS.ADS_WILL_SHOW", left), 0);
        tasks::delay(1.0f);
    }
    ports::hud().closeToast();
}

}  // namespace TurnLoop
