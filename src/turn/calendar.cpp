/*
 * Reads the date of the running game from curGame and passes it to the HUD, the map and the crash
 * reporter, so a game must be loaded first.
 */
#include "turn/calendar.h"

#include "base/scoped.h"
#include "ports/application.h"
#include "ports/hud.h"
#include "ports/map.h"
#include "rules/formulas/seasons.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"

namespace TurnLoop {

using Datacenter::curGame;

bool isFirstMonthOfSeason() {
    constexpr int kMonthsPerSeason = 3;
    // Months 1, 4, 7 and 10 leave remainder 1; month 12 leaves 0.
    return curGame->setting.month % kMonthsPerSeason == 1;
}

void showDate() {
    const DataStorySetting& date = curGame->setting;
    ports::hud().setTime(date.year, date.month, date.xun);
}

void showSeason() {
    ports::hud().showLoading(true);
    // Takes the panel down on leaving the function, even when setSeason throws.
    const Finally hide([] { ports::hud().showLoading(false); });
    ports::map().setSeason(DataHelper::getSeasonByMonth(curGame->setting.month));
}

void SetCrashReportParam() {
    const auto attach = [](std::string_view key, int value) {
        ports::application().CrashReportSetParam(key, std::to_string(value));
    };
    attach("sid", curGame->storyid);
    attach("year", curGame->setting.year);
    attach("month", curGame->setting.month);
    attach("xun", curGame->setting.xun);
}

}  // namespace TurnLoop
