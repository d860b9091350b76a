// Where faults are reported to. As this class stands they go nowhere, which is all that a desktop needs.
#pragma once

#include <string>
#include <string_view>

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

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void configure(std::string_view /*channel*/, std::string_view /*buildCode*/,
                           std::string_view /*user*/) {}
    /// Starts watching for crashes. Phones only.
    virtual void start() {}
    virtual void setParam(std::string_view /*key*/, std::string_view /*value*/) {}
    /// May wait.
    virtual void reportErr(const BugParam& /*report*/) {}
};
