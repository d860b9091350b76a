// What the game asks of the program around it. The port's own answers, which hold without a program around
// the game (the tests, the windowless game), do nothing.
#pragma once

#include <string>
#include <string_view>

namespace ports {

class ApplicationPort {
public:
    virtual ~ApplicationPort() = default;

    /// Attaches a fact to any later crash report.
    virtual void CrashReportSetParam(std::string_view /*key*/, const std::string& /*value*/) {}
    /// Between turns: trims the pools of effects, and drops the resources that nothing uses.
    virtual void releaseUnused() {}
};

ApplicationPort& application();

}  // namespace ports
