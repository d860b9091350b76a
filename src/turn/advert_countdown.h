// The warning before a rewarded advert.
#pragma once

namespace TurnLoop {

/// Counts down three seconds.
void adsWillShow();

}  // namespace TurnLoop
