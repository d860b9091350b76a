// Seeded random numbers. What decides the game and what only decorates it never share a generator.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

/// A PCG32 generator: the same seed gives the same draws on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { reseed(seed); }

    /// Also forgets forced draws.
    void reseed(std::uint64_t seed);

    /// From `min` up to but without `max`. An empty range gives `min`; it is a draw all the same.
    int range(int min, int max);
    /// From `min` to `max`, both included.
    float range(float min, float max);
    /// From 0 to 1, both included.
    float value();
    std::uint32_t bits();

    /// One element of a list, which must not be empty.
    template <class List>
    auto pick(const List& list) {
        if (std::empty(list)) throw std::out_of_range("nothing to pick from");
        return *std::next(std::begin(list), range(0, static_cast<int>(std::size(list))));
    }

    /// For tests: the next draws fall at these fractions of their ranges, 0 the lowest and 1 the highest.
    void forceNext(std::vector<float> fractions);
    /// For tests: every draw that `forceNext` does not cover falls at this fraction.
    void forceAll(float fraction);

private:
    std::uint64_t m_state = 0;
    std::vector<float> m_forcedNext;  // the next draw is last
    float m_forcedAll = -1;
};

/// The shared generators, for the main thread only. Until they are seeded, the system's entropy seeds them.
namespace Rng {

/// Every draw that can change the game.
Random& rules();
/// The few rule draws that must not repeat when a scenario's script reseeds `rules`: see Misc::random.
Random& independent();
/// Effects, voices and alternative wordings.
Random& cosmetic();

void seedAll(std::uint64_t seed);

}  // namespace Rng

namespace DataHelper {

/// The elements in a random order, except that the first always comes last.
template <class T>
std::vector<T> randomList(const std::vector<T>& list) {
    std::vector<T> result;
    result.reserve(list.size());
    for (const T& element : list) {
        const int position = Rng::rules().range(0, static_cast<int>(result.size()));
        result.insert(result.begin() + position, element);
    }
    return result;
}

template <class List>
auto randomOneInList(const List& list) {
    return Rng::rules().pick(list);
}

}  // namespace DataHelper
