// The date of the running game, and who is told of it.
#pragma once

namespace TurnLoop {

/// January, April, July or October.
bool isFirstMonthOfSeason();

/// On the main board.
void showDate();
/// Waits behind the loading panel while the map takes on the look of the present season.
void showSeason();
/// Attaches the scenario and the date to any later crash report.
void SetCrashReportParam();

}  // namespace TurnLoop
