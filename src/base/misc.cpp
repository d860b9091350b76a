/*
 * Formats colours, sizes and counts as text, and draws colours from `Rng::rules()` but plain
 * numbers from `Rng::independent()`.
 */
#include "base/misc.h"

#include <array>
#include <cmath>

#include "base/format.h"
#include "base/random.h"

namespace Misc {
namespace {

constexpr std::array SizeSuffixes{"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
constexpr std::array NumberSuffixes{"", "K", "M"};

}  // namespace

// The shift drops the alpha byte: 0xFF8000FF gives #FF8000.
std::string ColorToHtmlColor(std::uint32_t color) { return strFormat("#{0:X6}", color >> 8); }

std::string RichText(std::string_view text, std::uint32_t color) {
    return strFormat("<color={0}>{1}</color>", ColorToHtmlColor(color), text);
}

std::uint32_t RandomColorUINT() {
    std::uint32_t color = 0;
    for (const int shift : {24, 16, 8})
        color |= static_cast<std::uint32_t>(Rng::rules().range(0, 255)) << shift;
    return color;
}

std::string GracefulSize(float value) {
    if (value < 0) return "-";
    std::size_t suffix = 0;
    // Steps up at 1000 although a unit is 1024, which keeps the number short: 1000 becomes 0.98
    // and reads "1.0 KB".
    for (; std::nearbyint(value) >= 1000 && suffix + 1 < SizeSuffixes.size(); ++suffix) value /= 1024;
    return strFormat("{0:n1} {1}", value, SizeSuffixes[suffix]);
}

std::string GracefulNumber(int value) {
    if (value < 0) return "-";
    std::size_t suffix = 0;
    // Whole division drops the rest: 2,500,000 becomes 2500, then 2. M is the last suffix, so
    // 2,000,000,000 reads "2000 M".
    for (; value >= 1000 && suffix + 1 < NumberSuffixes.size(); ++suffix) value /= 1000;
    return strFormat("{0} {1}", value, NumberSuffixes[suffix]);
}

int random(int min, int max) { return Rng::independent().range(min, max); }

}  // namespace Misc
