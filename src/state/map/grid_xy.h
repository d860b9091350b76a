// A position on the hexagonal map.
#pragma once

#include <span>
#include <string>

/// Column and row, counted from the north-west corner. Odd columns sit half a tile further south.
struct GridXY {
    int x = 0;
    int y = 0;

    static const GridXY Invalid;  // no position

    friend constexpr bool operator==(GridXY, GridXY) = default;

    /// The packed form, by which tables are keyed.
    constexpr int Encode() const { return x * 65536 + y; }
    static constexpr GridXY Decode(int code) { return {(code >> 16) & 0xFFFF, code & 0xFFFF}; }

    /// The squared straight-line distance: good for sorting by nearness, not for counting steps.
    constexpr int distanceFrom(GridXY other) const {
        return (x - other.x) * (x - other.x) + (y - other.y) * (y - other.y);
    }

    std::string ToString() const;
    static std::string PrintGridList(std::span<const GridXY> list);
};

inline constexpr GridXY GridXY::Invalid{-1, -1};
