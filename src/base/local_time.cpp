/*
 * Takes the moment from the system clock as ticks and turns ticks into calendar fields or digits.
 * The zone offset is added once, in `now`, so the conversions need no zone.
 */
#include "base/local_time.h"

#include <chrono>

#include "base/format.h"

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

}  // namespace

LocalTime LocalTime::now() {
    const auto utc = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm zone{};
    // Called for tm_gmtoff alone; a zone one hour ahead of UTC adds 3600 seconds.
    localtime_r(&seconds, &zone);
    const Ticks since1970 = std::chrono::duration_cast<Ticks>(utc.time_since_epoch());
    return {since1970.count() + (kSecondsBefore1970 + zone.tm_gmtoff) * kTicksPerSecond};
}

std::tm LocalTime::calendar() const {
    const std::time_t seconds = ticks / kTicksPerSecond - kSecondsBefore1970;
    std::tm fields{};
    gmtime_r(&seconds, &fields);  // the ticks are local already
    return fields;
}

std::string LocalTime::digits() const {
    const std::tm at = calendar();
    // The remainder is below 10,000,000, so dividing by 1000 leaves 0 to 9999: 1,234,567 ticks
    // give 1234.
    return strFormat("{0:D4}{1:D2}{2:D2}{3:D2}{4:D2}{5:D2}{6:D4}", at.tm_year + 1900, at.tm_mon + 1,
                     at.tm_mday, at.tm_hour, at.tm_min, at.tm_sec, ticks % kTicksPerSecond / 1000);
}
