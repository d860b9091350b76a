// Small helpers for what the player reads: coloured text, sizes and counts, and the random colour and number
// that scripts draw too. A colour is packed as 0xRRGGBBAA.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Misc {

/// "#RRGGBB"
std::string ColorToHtmlColor(std::uint32_t color);
std::string RichText(std::string_view text, std::uint32_t color);
std::uint32_t RandomColorUINT();

/// A byte count such as "1.5 KB"; "-" when negative.
std::string GracefulSize(float value);
/// A count such as "2 M"; "-" when negative.
std::string GracefulNumber(int value);

/// From `min` up to but without `max`, from a generator that scripts do not reseed.
int random(int min, int max);

}  // namespace Misc
