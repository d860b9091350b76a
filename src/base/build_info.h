// Which version of the game this is.
#pragma once

#include <compare>
#include <string>
#include <string_view>

struct Version {
    Version(int majorNumber, int minorNumber, int patchNumber)
        : v(majorNumber), r(minorNumber), c(patchNumber) {}
    /// From "a.b.c". Throws std::invalid_argument for anything else.
    explicit Version(std::string_view text);

    /// "Version 1.2.3"
    std::string ToString() const;
    /// "1.2.3"
    std::string ToStringShort() const;

    bool isHigherThen(const Version& other) const { return *this > other; }
    auto operator<=>(const Version&) const = default;

    int v = 0;
    int r = 0;
    int c = 0;
};

namespace BuildInfo {

Version version();

/// The build code that saves record, and that scenarios and resource packs can demand.
inline constexpr int kExVersionCode = 1100;

}  // namespace BuildInfo
