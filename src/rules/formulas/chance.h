// The one roll of the dice by which rules succeed or fail.
#pragma once

namespace DataHelper {

/// Draws once whatever the rate. Never true at 0 or less, always above 1.
bool isSucc(float rate);

}  // namespace DataHelper
