/*
 * Every draw goes through bits(), which serves forced fractions first and otherwise advances the
 * 64-bit state. The ranges and value() only scale its result, so each takes exactly one draw. The
 * shared generators are made on first use and keep separate states.
 */
#include "base/random.h"

#include <bit>
#include <random>

#include "base/numeric.h"

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005;
constexpr std::uint64_t kIncrement = 1442695040888963407;

// 0.5 gives 2147483648; 1 would give 2^32, one too many for 32 bits, hence the saturation.
std::uint32_t bitsAt(float fraction) { return saturate<std::uint32_t>(fraction * 0x1p32); }

}  // namespace

void Random::reseed(std::uint64_t seed) {
    m_state = (seed + kIncrement) * kMultiplier + kIncrement;
    m_forcedNext.clear();
    m_forcedAll = -1;
}

std::uint32_t Random::bits() {
    if (!m_forcedNext.empty()) {
        const float fraction = m_forcedNext.back();
        m_forcedNext.pop_back();
        return bitsAt(fraction);
    }
    if (m_forcedAll >= 0) return bitsAt(m_forcedAll);

    const std::uint64_t state = std::exchange(m_state, m_state * kMultiplier + kIncrement);
    return std::rotr(static_cast<std::uint32_t>(((state >> 18) ^ state) >> 27),
                     static_cast<int>(state >> 59));
}

int Random::range(int min, int max) {
    // Drawn before the check, so an empty range advances the sequence too.
    const std::uint64_t draw = bits();
    if (max <= min) return min;
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales without division: a draw of 2^31 over 10 to 16 gives 10 + 3 = 13.
    return static_cast<int>(min + static_cast<std::int64_t>(draw * width >> 32));
}

float Random::value() { return static_cast<float>(bits() / double{UINT32_MAX}); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

void Random::forceNext(std::vector<float> fractions) {
    // Reversed, so that bits() can take the next from the back.
    m_forcedNext.assign(fractions.rbegin(), fractions.rend());
}

void Random::forceAll(float fraction) { m_forcedAll = fraction; }

namespace Rng {

Random& rules() {
    static Random generator(std::random_device{}());
    return generator;
}

Random& independent() {
    static Random generator(std::random_device{}());
    return generator;
}

Random& cosmetic() {
    static Random generator(std::random_device{}());
    return generator;
}

void seedAll(std::uint64_t seed) {
    Random seeds(seed);
    // The order matters: it decides which generator gets which seed.
    for (Random* generator : {&rules(), &independent(), &cosmetic()}) generator->reseed(seeds.bits());
}

}  // namespace Rng
