// The seasons of the calendar.
#pragma once

#include "state/records/const/places.h"

namespace DataHelper {

// Months 10 to 12 fall through to winter, and so does a number outside 1 to 12, such as 0.
constexpr CONST::SEASON getSeasonByMonth(int month) {
    if (month >= 1 && month <= 3) return CONST::SEASON::SPRING;
    if (month >= 4 && month <= 6) return CONST::SEASON::SUMMER;
    if (month >= 7 && month <= 9) return CONST::SEASON::AUTUMN;
    return CONST::SEASON::WINTER;
}

}  // namespace DataHelper
