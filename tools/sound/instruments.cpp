/*
 * Synthesises a single note as mono samples. perform() finds the note's instrument in a table that
 * is built once and calls the entry, which is one of four kinds: modes that ring away, a drumhead,
 * held harmonics or a band of noise. The note gives pitch and length, and the caller's dice give
 * the noise and the chance phases. Filters and running phases are local to a call, so the shared
 * table is never altered while worker threads play from it. Levels are only relative here, since
 * nothing limits the sum.
 */
#include "sound/instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <map>
#include <numbers>

namespace sound {
namespace {

using art::Dice;
using Instrument = std::function<Samples(const Note&, Dice&)>;

constexpr double kTurn = 2 * std::numbers::pi;
// 12800 Hz, kept below half the sampling rate (16000 Hz), above which a partial would fold back as
// a false lower pitch.
constexpr double kHighest = 0.4 * kRate;

size_t samplesIn(double seconds) { return static_cast<size_t>(seconds * kRate); }
double timeOf(size_t sample) { return static_cast<double>(sample) / kRate; }

// Glides by equal ratios, as the ear hears pitch: from 400 to 100 Hz it passes 200 Hz at half
// time. Past the note's length the end pitch holds, which Held needs for its release. Both pitches
// and the length must be above zero.
double pitchAt(const Note& note, double time) {
    return note.pitch * std::pow(note.endPitch / note.pitch, std::min(time / note.seconds, 1.0));
}

/// A band-pass filter whose centre may move, with a gain of one at the centre.
class Resonator {
public:
    // One step of a state-variable filter. The two members are its memory, so each sound needs its
    // own Resonator and must pass its samples in order. The centre may change at every call
    // because the state doesn't depend on it. Capping it keeps the tangent finite: at half the
    // sampling rate it would run to infinity. The raw band peaks at `sharpness`, hence the last
    // division.
    double pass(double input, double centre, double sharpness) {
        const double g = std::tan(kTurn / 2 * std::min(centre, kHighest) / kRate);
        const double band = (m_band + g * (input - m_low)) / (1 + g * (g + 1 / sharpness));
        m_low += 2 * g * band;
        m_band = 2 * band - m_band;
        return band / sharpness;
    }

private:
    double m_band = 0, m_low = 0;
};

// What is struck or plucked rings in modes that die away, each at its own pace.

struct Mode {
    // A life above 1 would write past the end of the buffer in Struck, which is sized for the
    // whole ring.
    double ratio, gain, life;  // life: the share of the note's ring that it lasts
};

// Adds up decaying sine waves, then shapes the first moments and mixes in the noise of the blow.
// Only the starting pitch counts; a glide is ignored.
struct Struck {
    std::vector<Mode> modes;
    double sustain = 0;  // seconds that it rings beyond the note
    double attack = 0.002;
    double knock = 0;  // the noise of the blow

    Samples operator()(const Note& note, Dice& dice) const {
        constexpr double kFade = 6, kKnockSeconds = 0.006;
        const double ring = note.seconds + sustain;
        Samples out(samplesIn(ring));
        for (const Mode& mode : modes) {
            const double pitch = note.pitch * mode.ratio;
            const size_t length = samplesIn(ring * mode.life);
            // A length of zero would divide by zero in the decay below.
            if (pitch > kHighest || length == 0) continue;
            // Multiplying by this number turns the wave by one sample's angle and shrinks it, so
            // no sine is computed per sample. After `length` steps the wave is down to exp(-6),
            // about 0.0025, and can stop without a click.
            const auto step =
                std::polar(std::exp(-kFade / static_cast<double>(length)), kTurn * pitch / kRate);
            // Chance phases keep the modes from all peaking together, but they also let a wave
            // start away from zero; the attack ramp below hides that step.
            auto wave = mode.gain * std::polar(1.0, dice.between(0, kTurn));
            for (size_t i = 0; i < length; ++i, wave *= step) out[i] += static_cast<float>(wave.imag());
        }
        Resonator body;
        // Runs until the ramp has reached 1 and the noise has died: with an attack of 0.002 s that
        // is 0.05 s, or 1600 samples. Later samples need no change. The noise stays outside the
        // ramp, so the blow itself is sharp.
        for (size_t i = 0; i < std::min(out.size(), samplesIn(attack + 8 * kKnockSeconds)); ++i) {
            const double noise = body.pass(dice.spread(knock), 4 * note.pitch, 0.8);
            out[i] = static_cast<float>(out[i] * std::min(timeOf(i) / attack, 1.0) +
                                        noise * std::exp(-timeOf(i) / kKnockSeconds));
        }
        return out;
    }
};

/// A slightly stiff string, plucked at a share of its length. The lower `dullness`, the more overtones.
std::vector<Mode> stringModes(double pluckedAt, double dullness) {
    constexpr double kStiffness = 0.00012;
    std::vector<Mode> modes;
    // The sine is zero for a mode with a node where the string is plucked: at half its length the
    // even modes would be silent. Stiffness stretches the upper ones, so the tenth rings at 10.12
    // times the pitch instead of 10, for about a quarter of the time.
    for (double n = 1; n <= 14; ++n) {
        modes.push_back({n * (1 + kStiffness * n * n),
                         0.6 * std::sin(kTurn / 2 * n * pluckedAt) / std::pow(n, dullness),
                         std::pow(n, -0.6)});
    }
    return modes;
}

/// A plate of metal: many modes in no harmony.
std::vector<Mode> plateModes(int count, double highest) {
    // These dice are separate from a note's: the modes are drawn once, when the table is built,
    // and every note on that instrument then shares them.
    Dice dice("plate");
    std::vector<Mode> modes{{1, 0.4, 1}};
    for (int i = 0; i < count; ++i) {
        // Ratios spread evenly by interval, not by frequency: with `highest` at 14, a draw of 0.5
        // gives 3.74. Dividing the gain by the root of `count` keeps the total power about level
        // however many modes there are.
        const double ratio = std::pow(highest, dice.between(0.1, 1));
        modes.push_back({ratio, 0.7 / std::sqrt(count * ratio), std::pow(ratio, -0.35)});
    }
    return modes;
}

/// A drumhead's pitch falls as the blow's tension leaves it.
Samples drum(const Note& note, Dice& dice) {
    // A very short note still gets 0.3 s, so that the head can ring.
    const double ring = std::max(note.seconds, 0.3);
    Samples out(samplesIn(ring));
    Resonator skin;
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // The pitch starts at 1.7 times the note's and settles with a time constant of 1/35 s. The
        // phase is summed because the pitch moves, and it is never wrapped: the overtones below
        // multiply it by 1.59 and 2.3, and would jump at each wrap.
        phase += kTurn * note.pitch * (1 + 0.7 * std::exp(-t * 35)) / kRate;
        const double head =
            std::sin(phase) + (std::sin(1.59 * phase) + std::sin(2.3 * phase)) * 0.4 * std::exp(-t * 14);
        const double slap = skin.pass(dice.spread(3), 6 * note.pitch, 0.8) * std::exp(-t * 45);
        out[i] = static_cast<float>(0.6 * (head + slap) * std::exp(-6 * t / ring));
    }
    return out;
}

// What is blown, bowed or sung is held for as long as the note lasts.

struct Formant {
    double pitch, gain;
};

// Builds a tone from harmonics plus breath noise. With formants, only what passes through their
// filters is heard; without them, the source is heard directly. Formants stay at fixed frequencies
// while the note's pitch moves, as a throat or a fiddle's body does.
struct Held {
    std::vector<double> harmonics;
    std::vector<Formant> formants{};  // a throat or a body, which colours the sound
    double attack = 0.05, breath = 0;
    double scoop = 0;  // how far below its pitch a note begins
    double vibrato = 0, vibratoRate = 5.3;

    Samples operator()(const Note& note, Dice& dice) const {
        constexpr double kRelease = 0.09, kVibratoOnset = 0.5, kScoopSeconds = 0.05, kFormantSharpness = 6;
        Samples out(samplesIn(note.seconds + kRelease));
        std::vector<Resonator> throat(formants.size());
        Resonator wind;
        double phase = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = timeOf(i);
            // The waver grows in over half a second, so short notes stay nearly straight.
            const double waver = std::sin(kTurn * vibratoRate * t) * std::min(t / kVibratoOnset, 1.0);
            // With a scoop of 0.18 the note begins at 0.82 of its pitch, and the gap shrinks to
            // about a third every 0.05 s.
            const double pitch =
                pitchAt(note, t) * (1 + vibrato * waver - scoop * std::exp(-t / kScoopSeconds));
            phase += kTurn * pitch / kRate;
            const double source = tone(phase, pitch) + wind.pass(dice.spread(breath), 3 * pitch, 1);
            double voiced = formants.empty() ? source : 0;
            for (size_t f = 0; f < formants.size(); ++f)
                voiced += formants[f].gain * throat[f].pass(source, formants[f].pitch, kFormantSharpness);
            // The least of the three slopes keeps the level free of jumps even if the release
            // starts before the attack is over: reeds, with an attack of 0.7 s, turn back at about
            // half level in a note of 0.3 s.
            const double swell = std::min({t / attack, 1.0, (note.seconds + kRelease - t) / kRelease});
            // Loudness sways with the same waver as the pitch and sinks by 30 % over the note. The
            // division needs a length above zero.
            out[i] = static_cast<float>(0.4 * voiced * swell * (1 + 0.08 * waver - 0.3 * t / note.seconds));
        }
        return out;
    }

    // Gets each harmonic by multiplying the last by the fundamental, as that adds the angles; the
    // imaginary part is then the sine. It stops at the first harmonic that reaches kHighest: at
    // 1000 Hz the twelfth still sounds and the thirteenth doesn't.
    double tone(double phase, double pitch) const {
        const std::complex<double> fundamental = std::polar(1.0, phase);
        std::complex<double> harmonic = fundamental;
        double sum = 0;
        for (size_t n = 0; n < harmonics.size() && pitch * static_cast<double>(n + 1) < kHighest; ++n) {
            sum += harmonics[n] * harmonic.imag();
            harmonic *= fundamental;
        }
        return sum;
    }
};

std::vector<double> sawtooth(int count) {
    std::vector<double> harmonics;
    for (int n = 1; n <= count; ++n) harmonics.push_back(1.0 / n);
    return harmonics;
}

// The three arguments are formant frequencies in Hz. The fast vibrato, 31 times a second, is heard
// as roughness more than as a wavering pitch.
Held shout(double first, double second, double third) {
    return {.harmonics = sawtooth(28),
            .formants = {{first, 3}, {second, 2.4}, {third, 1.2}},
            .attack = 0.03,
            .breath = 0.9,
            .scoop = 0.18,
            .vibrato = 0.03,
            .vibratoRate = 31};
}

// Wind, fire, water and falling earth are a band of noise about the note's pitch.

struct Noise {
    double sharpness;
    // Must lie strictly between 0 and 1, as the swell divides by it and by what is left of 1.
    double peak;  // the share of the note at which it is loudest

    Samples operator()(const Note& note, Dice& dice) const {
        Samples out(samplesIn(note.seconds));
        Resonator first, second;
        for (size_t i = 0; i < out.size(); ++i) {
            const double share = timeOf(i) / note.seconds, centre = pitchAt(note, timeOf(i));
            // Two straight lines that meet at 1 where `share` equals `peak`; squaring them softens
            // both ends. A burst of one second is loudest after 15 ms.
            const double swell = std::min(share / peak, (1 - share) / (1 - peak));
            const double band = second.pass(first.pass(dice.spread(1), centre, sharpness), centre, sharpness);
            // The band's width is centre / sharpness, so at 500 Hz it is a quarter of that at 2000
            // Hz and needs twice the amplitude to sound as strong.
            const double evenness = std::sqrt(sharpness * kRate / centre);  // a narrow band holds less power
            out[i] = static_cast<float>(0.4 * band * evenness * swell * swell);
        }
        return out;
    }
};

// A static local is initialised once even if several threads arrive together, and is only read
// afterwards.
const std::map<std::string, Instrument>& instruments() {
    static const std::map<std::string, Instrument> all = {
        {"zither", Struck{.modes = stringModes(0.17, 1.25), .sustain = 2.4, .knock = 0.3}},
        {"lute", Struck{.modes = stringModes(0.12, 0.85), .sustain = 0.6, .knock = 0.6}},
        {"bell",
         Struck{.modes = {{1, .5, 1}, {2.01, .16, .6}, {2.76, .2, .4}, {5.4, .08, .2}}, .sustain = 1.2}},
        {"block",
         Struck{.modes = {{1, .7, 1}, {1.58, .3, .6}, {2.7, .2, .4}}, .attack = 0.0005, .knock = 1.5}},
        {"gong", Struck{.modes = plateModes(30, 14), .sustain = 1, .attack = 0.02}},
        {"metal", Struck{.modes = plateModes(14, 5), .attack = 0.0005, .knock = 2}},
        {"cymbal", Struck{.modes = plateModes(90, 16), .knock = 1}},
        {"drum", drum},
        {"flute",
         Held{.harmonics = {1, .32, .16, .05, .03}, .breath = 0.3, .scoop = 0.025, .vibrato = 0.008}},
        {"reeds", Held{.harmonics = {.7, .25, .22, .08, .06}, .attack = 0.7, .vibrato = 0.001}},
        {"horn", Held{.harmonics = {.6, .5, .42, .3, .2, .12, .07, .04},
                      .breath = 0.1,
                      .scoop = 0.05,
                      .vibrato = 0.004}},
        {"fiddle", Held{.harmonics = sawtooth(12),
                        .formants = {{480, 1.8}, {1050, 1.8}, {2300, 1}},
                        .attack = 0.1,
                        .breath = 0.06,
                        .scoop = 0.03,
                        .vibrato = 0.011}},
        {"whinny", Held{.harmonics = sawtooth(8),
                        .formants = {{900, 1.5}, {1700, 2}, {2700, 1.5}},
                        .breath = 0.7,
                        .scoop = 0.3,
                        .vibrato = 0.16,
                        .vibratoRate = 12}},
        {"ha", shout(780, 1250, 2650)},
        {"ho", shout(520, 880, 2500)},
        {"hey", shout(520, 1900, 2650)},
        {"whoosh", Noise{.sharpness = 1.8, .peak = 0.55}},
        {"roar", Noise{.sharpness = 0.6, .peak = 0.3}},
        {"burst", Noise{.sharpness = 0.6, .peak = 0.015}},
    };
    return all;
}

}  // namespace

bool isInstrument(const std::string& name) { return instruments().contains(name); }

// An unknown name makes at() throw std::out_of_range; the score reader checks names with
// isInstrument() first.
Samples perform(const Note& note, Dice& dice) { return instruments().at(note.instrument)(note, dice); }

}  // namespace sound
