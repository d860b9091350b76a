/*
 * Reads a score file line by line into lists of notes timed in seconds and pitched in Hz. Reader
 * carries state from line to line: the last sound opened receives the notes, while tempo and key
 * apply to the lines that follow them. Chance in timing, level and pitch is settled here, from
 * dice seeded with the sound's name. readScores() adds the place in the file to any
 * std::runtime_error raised by a line.
 */
#include "sound/score.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

#include "art/ink/source.h"

namespace sound {
namespace {

using art::number;
using Words = std::vector<std::string>;

constexpr double kMiddleC = 261.626;
// Semitones above the first degree, in a major scale.
constexpr std::array kSemitonesOfDegree{0, 2, 4, 5, 7, 9, 11};
constexpr double kTremoloSeconds = 0.075;

/// "5" is the fifth degree; each ' raises it by an octave and each , lowers it.
double semitonesOf(const std::string& note) {
    if (note[0] > '7') throw std::runtime_error("no such degree: " + note);
    const auto octaves = std::ranges::count(note, '\'') - std::ranges::count(note, ',');
    // "5'" gives 7 + 12 = 19, and "7," gives 11 - 12 = -1.
    return static_cast<double>(kSemitonesOfDegree[note[0] - '1'] + 12 * octaves);
}

class Reader {
public:
    void read(const Words& line) {
        m_line = line;
        // Phrases are accepted before the first sound and are shared by all sounds of the file.
        // They are written out when defined, so a phrase can use only those above it. A loop is
        // converted with the beat in force, so its tempo must come earlier: at tempo 120 a beat is
        // 0.5 s and "loop 16" lasts 8 s.
        if (word(0) == "sound") open();
        else if (word(0) == "phrase") m_phrases[word(1)] = spelledOut(2);
        else if (m_scores.empty()) throw std::runtime_error("expected a sound or a phrase");
        else if (word(0) == "tempo") m_beat = 60 / positive(word(1));
        else if (word(0) == "key") m_key = number(word(1));
        else if (word(0) == "loop") m_scores.back().loopSeconds = positive(word(1)) * m_beat;
        else if (word(0) == "play") play();
        else if (word(0) == "hit") hit();
        else throw std::runtime_error("no such verb: " + word(0));
    }

    // Moves the scores out, so it is called once, after the last line.
    std::vector<Score> finish() { return std::move(m_scores); }

private:
    // Tempo, key and dice start afresh, so a sound doesn't depend on those above it, except
    // through phrases.
    void open() {
        m_scores.push_back({word(1), number(word(2)), number(word(3))});
        m_dice = art::Dice(word(1));
        m_beat = 1;
        m_key = 0;
    }

    /// play INSTRUMENT BEAT GAIN OCTAVE NOTES...
    void play() {
        Note note = opening();
        const double shift = m_key + 12 * number(word(4));
        for (const std::string& written : spelledOut(5)) {
            const Words fields = art::split(written, ':');
            // A note without a length lasts one beat; the length of the note before is not carried
            // on.
            note.seconds = (fields.size() > 1 ? positive(fields[1]) : 1) * m_beat;
            if (written[0] != '0') {
                // Each semitone multiplies the pitch by the twelfth root of two. With key 2 and
                // octave -1, "3" is 4 + 2 - 12 = -6 semitones from middle C, about 185 Hz.
                note.pitch = note.endPitch = kMiddleC * std::exp2((semitonesOf(fields[0]) + shift) / 12);
                fields[0].ends_with('~') ? addTremolo(note) : addByHand(note);
            }
            // A rest, written 0, only moves this time on. The unevenness is applied to copies, so
            // it never adds up along the line.
            note.start += note.seconds;
        }
    }

    /// hit INSTRUMENT BEAT GAIN LENGTH HZ[>HZ] [COUNT GAP [DISORDER]]
    void hit() {
        Note first = opening();
        // Without a '>' the front and the back are the same word, and the pitch stays level.
        const Words glide = art::split(word(5), '>');
        first.seconds = positive(word(4)) * m_beat;
        first.pitch = positive(glide.front());
        first.endPitch = positive(glide.back());
        const double count = numberOr(6, 1), gap = numberOr(7, 0) * m_beat, disorder = numberOr(8, 0);
        // Each hit starts from `first`, so disorder doesn't build up. It shifts a hit by a share
        // of the gap and lowers its gain, at a disorder of 1 to no less than about half. One
        // detune factor serves both pitches, which keeps the glide's interval.
        for (double i = 0; i < count; ++i) {
            Note note = first;
            const double detune = std::exp2(m_dice.spread(disorder / 2));
            note.start += gap * (i + m_dice.between(0, disorder));
            note.gain *= std::exp2(-m_dice.between(0, disorder));
            note.pitch *= detune;
            note.endPitch *= detune;
            m_scores.back().notes.push_back(note);
        }
    }

    /// No player is quite even.
    void addByHand(Note note) {
        // Notes come late but never early, so a start can't fall below zero.
        note.start += m_dice.between(0, 0.012);
        note.gain *= m_dice.between(0.82, 1);
        m_scores.back().notes.push_back(std::move(note));
    }

    void addTremolo(const Note& whole) {
        // Stopping half a stroke early rounds the number of strokes to the nearest: a note of 0.5
        // s gets 7 of them.
        for (double offset = 0; offset < whole.seconds - kTremoloSeconds / 2; offset += kTremoloSeconds) {
            Note stroke = whole;
            stroke.start += offset;
            stroke.seconds = kTremoloSeconds;
            if (offset > 0) stroke.gain *= 0.55;
            addByHand(stroke);
        }
    }

    // Reads the three words that play and hit share, and leaves length and pitch for the caller to
    // fill. A negative start is refused because mix() turns it into an unsigned position.
    Note opening() const {
        if (!isInstrument(word(1))) throw std::runtime_error("no such instrument: " + word(1));
        if (number(word(2)) < 0) throw std::runtime_error("a note cannot come before the start");
        return {.instrument = word(1), .start = number(word(2)) * m_beat, .gain = number(word(3))};
    }

    /// The notes from a word on, with each "phrase" or "phrase*4" written out and the bar lines dropped.
    Words spelledOut(size_t first) const {
        // With phrase a as "1 2", the words "a*2 | 5" become 1 2 1 2 5. Anything that isn't a
        // known phrase must begin with a digit, which semitonesOf() relies on when it indexes its
        // table.
        Words notes;
        for (size_t i = first; i < m_line.size(); ++i) {
            if (word(i) == "|") continue;
            const Words fields = art::split(word(i), '*');
            const auto phrase = m_phrases.find(fields[0]);
            if (phrase == m_phrases.end() && !std::isdigit(word(i)[0]))
                throw std::runtime_error("no such phrase: " + fields[0]);
            const Words once = phrase == m_phrases.end() ? Words{fields[0]} : phrase->second;
            for (double left = fields.size() > 1 ? number(fields[1]) : 1; left > 0; --left)
                notes.insert(notes.end(), once.begin(), once.end());
        }
        return notes;
    }

    const std::string& word(size_t index) const {
        if (index >= m_line.size()) throw std::runtime_error("too few arguments for " + m_line[0]);
        return m_line[index];
    }
    double numberOr(size_t index, double fallback) const {
        return index < m_line.size() ? number(m_line[index]) : fallback;
    }
    // Guards values that are later divided by, such as the tempo, a note's length and its pitch.
    static double positive(const std::string& text) {
        if (number(text) <= 0) throw std::runtime_error("must be above zero: " + text);
        return number(text);
    }

    Words m_line;
    std::map<std::string, Words> m_phrases;
    std::vector<Score> m_scores;
    art::Dice m_dice{""};
    double m_beat = 1, m_key = 0;
};

}  // namespace

std::vector<Score> readScores(const std::filesystem::path& file) {
    Reader reader;
    for (const art::SourceLine& line : art::readLines(file)) {
        try {
            reader.read(art::words(line.text));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(line.place + ": " + error.what());
        }
    }
    return reader.finish();
}

}  // namespace sound
