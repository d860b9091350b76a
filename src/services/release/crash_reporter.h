// Where crashes are reported to. The class's own answers report nothing, which is all that a desktop needs.
#pragma once

#include <string_view>

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void configure(std::string_view /*channel*/, std::string_view /*buildCode*/,
                           std::string_view /*user*/) {}
    /// Starts watching for crashes. Phones only.
    virtual void start() {}
    virtual void setParam(std::string_view /*key*/, std::string_view /*value*/) {}
};
