// A plain HTTP GET for scenario scripts, whose addresses come from strangers: only http and https, also
// when redirected, within a time and a size.
#pragma once

#include <optional>
#include <string>

namespace WebGet {

inline constexpr long kTimeoutSeconds = 20;
inline constexpr std::size_t kMaxBodyBytes = 4 << 20;
inline constexpr long kMaxRedirects = 5;

/// Waits, off the main thread. The body on status 200; nothing on any failure, which is logged.
std::optional<std::string> Get(const std::string& url);

}  // namespace WebGet
