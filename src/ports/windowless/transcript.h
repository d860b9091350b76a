// What a game without a window would have shown, for tests and tools to read.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/map/grid_xy.h"

namespace ports {

struct Shown {
    std::string_view what;  // the name of the port's call: "msgbox", "playFlyNumber"
    std::string text = {};
    GridXY xy = GridXY::Invalid;
    int id = 0;     // of the hero, army, facility or force concerned
    int value = 0;  // an amount, a flag or an enumerator
};

/// Keeps the latest entries only, so that a game can run for centuries.
class Transcript {
public:
    static constexpr std::size_t kCapacity = 4096;

    void add(Shown shown);
    void clear() { m_entries.clear(); }

    const std::deque<Shown>& entries() const { return m_entries; }
    std::vector<Shown> all(std::string_view what) const;
    std::vector<std::string> texts(std::string_view what) const;
    int count(std::string_view what) const;

private:
    std::deque<Shown> m_entries;
};

/// The one transcript that all windowless ports write, so that it holds the order of events.
Transcript& transcript();

inline void note(Shown shown) { transcript().add(std::move(shown)); }
inline void noteAt(std::string_view what, GridXY xy, int id = 0, int value = 0) {
    note({what, {}, xy, id, value});
}

}  // namespace ports
