// A moment on the local clock, in the form that saves record it.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

struct LocalTime {
    std::int64_t ticks = 0;  // of 100 ns, since 1 January of the year 1

    static LocalTime now();

    /// Its date and time of day, for strftime and the like.
    std::tm calendar() const;
    /// Eighteen digits: year, month, day, hour, minute, second and ten-thousandths.
    std::string digits() const;
};
