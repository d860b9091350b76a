// A player's report of a fault, which ReleaseVersion::reportErr sends to the game's web server.
#pragma once

#include <string>

/// What a player sends with his report of a fault.
struct BugParam {
    std::string udid;
    std::string notes{};
    std::string stack{};
    std::string savedata{};   // as stored
    std::string storydata{};  // likewise; only of a scenario that is not built in
    int storyid = 0;
    int year = 0;
    int month = 0;
    int xun = 0;

    /// A line for the log, without the data themselves.
    std::string ToString() const;
};
