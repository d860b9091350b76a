// Chance that is the same on every machine: a picture's name decides all of its accidents.
#pragma once

#include <cstdint>
#include <string_view>

namespace art {

class Dice {
public:
    explicit Dice(std::string_view seed) {
        for (const unsigned char c : seed) m_state = (m_state ^ c) * 0x100000001b3;  // FNV-1a
    }

    /// In [0, 1), by SplitMix64.
    double unit() {
        uint64_t z = m_state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1p-53;
    }
    double between(double low, double high) { return low + (high - low) * unit(); }
    double spread(double reach) { return between(-reach, reach); }
    size_t index(size_t count) { return static_cast<size_t>(unit() * static_cast<double>(count)); }

private:
    uint64_t m_state = 0xcbf29ce484222325;
};

}  // namespace art
