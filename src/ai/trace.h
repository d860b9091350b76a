// Log lines that name records, and cost nothing while their channel is off.
#pragma once

#include "base/dbg.h"

/// A record's debug name, another object's text, or a plain value as it is.
decltype(auto) traceText(const auto& value) {
    if constexpr (requires { value.DebugName(); }) return value.DebugName();
    else if constexpr (requires { value.ToString(); }) return value.ToString();
    else return value;
}

void trace(const Dbg::Channel& channel, std::string_view pattern, const auto&... args) {
    if (channel.on()) channel(pattern, traceText(args)...);
}
