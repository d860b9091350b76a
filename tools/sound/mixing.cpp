/*
 * Turns a score into one finished track by steps whose order matters: sum the notes, add the echo
 * of the whole, fold a loop's overhang back, set the level by the loudest moment, then trim the
 * tail of a sound that plays once. A single set of dice, seeded with the score's name, runs
 * through the notes in order, so inserting a note changes the chance in those after it.
 */
#include "sound/mixing.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sound {
namespace {

constexpr size_t kEchoLength = 3 * kRate;
constexpr float kCeiling = 0.8f;  // leaves room for the overshoot of MP3
constexpr float kInaudible = 0.002f;

void addAt(Samples& track, size_t start, const Samples& part, double gain) {
    // The track only grows; gaps between notes are filled with zeros.
    track.resize(std::max(track.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) track[start + i] += static_cast<float>(part[i] * gain);
}

/// Schroeder's reverberator: damped combs side by side, then all-pass filters in a row.
Samples echoOf(const Samples& dry) {
    constexpr float kFeedback = 0.85f, kDamping = 0.35f, kDiffusion = 0.6f, kCombGain = 0.22f;
    Samples wet(dry.size() + kEchoLength);
    // Delays in samples, from about 30 to 49 ms. All are primes, so the combs' repeats seldom
    // coincide and ring as a pitch.
    for (const size_t delay : {953, 1061, 1187, 1301, 1427, 1559}) {
        Samples line(delay);
        float damped = 0;
        for (size_t i = 0; i < wet.size(); ++i) {
            // The line is a ring: the slot holds what was stored `delay` samples ago, and must be
            // read before it is overwritten.
            float& slot = line[i % delay];
            wet[i] += slot * kCombGain;
            // A simple low-pass filter in the feedback, so high sounds die sooner, as in a real
            // room.
            damped = std::lerp(slot, damped, kDamping);
            slot = (i < dry.size() ? dry[i] : 0.f) + damped * kFeedback;
        }
    }
    for (const size_t delay : {347, 163, 59}) {
        Samples line(delay);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % delay];
            const float fed = wet[i] + slot * kDiffusion;
            // Feeding the slot forward and back by the same amount smears the echo in time but
            // leaves the strength of each frequency alone.
            wet[i] = slot - fed * kDiffusion;
            slot = fed;
        }
    }
    return wet;
}

Samples foldedInto(size_t length, const Samples& track) {
    Samples loop(length);
    // With a length of 4, sample 5 lands on slot 1. The length must be above zero; a shorter track
    // is padded with silence.
    for (size_t i = 0; i < track.size(); ++i) loop[i % length] += track[i];
    return loop;
}

/// The root mean square of the loudest stretch of a tenth of a second.
double loudestMoment(const Samples& track) {
    constexpr size_t kWindow = kRate / 10;
    double power = 0, most = 0;
    for (size_t i = 0; i < track.size(); ++i) {
        // A running sum: each new square enters and the one that leaves the window is taken off,
        // so the cost doesn't grow with the window.
        power += track[i] * track[i];
        if (i >= kWindow) power -= track[i - kWindow] * track[i - kWindow];
        most = std::max(most, power);
    }
    return std::sqrt(most / kWindow);
}

}  // namespace

Samples mix(const Score& score) {
    art::Dice dice(score.name);
    Samples track;
    for (const Note& note : score.notes)
        addAt(track, static_cast<size_t>(note.start * kRate), perform(note, dice), note.gain);
    // The echo is complete before addAt() resizes the track it was made from.
    addAt(track, 0, echoOf(track), score.echo);
    // Folding follows the echo so that the echo wraps round too, and precedes the measuring
    // because the overlap adds loudness.
    if (score.loopSeconds > 0) track = foldedInto(static_cast<size_t>(score.loopSeconds * kRate), track);

    const double loudest = loudestMoment(track);
    // Written as a negation so that a NaN is caught as well.
    if (!(loudest > 0)) throw std::runtime_error(score.name + " is silent");
    // A loudness of -20 gives a loudest moment of 0.1.
    const auto gain = static_cast<float>(std::pow(10, score.loudness / 20) / loudest);
    // Bends peaks smoothly towards the ceiling: 0.1 stays almost 0.1, while 0.8 becomes 0.61.
    for (float& sample : track) sample = kCeiling * std::tanh(sample * gain / kCeiling);
    // A loop is left alone, since cutting its end would change its period.
    if (score.loopSeconds == 0)
        while (!track.empty() && std::abs(track.back()) < kInaudible) track.pop_back();
    return track;
}

}  // namespace sound
