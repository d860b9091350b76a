// The one roll of the dice by which rules succeed or fail.
#pragma once

namespace DataHelper {

/// Draws once whatever the rate. Never true at 0 or less, always above 1.
/// In the editor, and only there, a `forced` rate of 0 or more takes the place of `rate`.
bool isSucc(float rate, float forced = -1.0f);

}  // namespace DataHelper
