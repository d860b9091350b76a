/*
 * Parses drawings into trees of steps and files them by name. read picks the files, readFile takes
 * one top-level step after another, and readStep recurses into blocks while a shared line index
 * moves forward. Errors in a step's words or path gain the file and line on their way out of
 * parseStep. Part, picture and model names share one map, so a name can be used only once across
 * everything read into a sketchbook.
 */
#include "art/ink/sketchbook.h"

#include <set>
#include <stdexcept>

#include "art/ink/source.h"

namespace art {
namespace {

// Verbs whose paths are parsed as closed contours; with any other verb, points and "poly" stay
// open lines.
bool enclosesArea(const std::string& verb) {
    return verb == "fill" || verb == "shape" || verb == "soft" || verb == "clip" || verb == "slab";
}

// The try block spans the whole function, so a bad number deep inside a path is still reported
// with this step's place.
Step parseStep(std::string_view text, const std::string& place) try {
    Step step;
    step.place = place;
    const size_t colon = text.find(':');
    for (std::string& word : words(text.substr(0, colon))) {
        // Cuts at the first '=': "robe=azurite-20" makes robe stand for azurite-20. The first word
        // is the verb in any case.
        const size_t equals = word.find('=');
        if (step.verb.empty()) step.verb = std::move(word);
        else if (equals != word.npos) step.roles[word.substr(0, equals)] = word.substr(equals + 1);
        else step.arguments.push_back(std::move(word));
    }
    if (colon != text.npos) step.path = parsePath(text.substr(colon + 1), enclosesArea(step.verb));
    return step;
} catch (const std::runtime_error& error) {
    throw std::runtime_error(place + ": " + error.what());
}

/// Reads the step at `next` with its block: the lines up to '}', or what follows " | " on the same line.
Step readStep(const std::vector<SourceLine>& lines, size_t& next, size_t column = 0) {
    const SourceLine& line = lines[next];
    const std::string_view text = std::string_view(line.text).substr(column);
    // "a | b | c" puts c in b's block and b in a's. `next` stays on this line until the innermost
    // step moves it on, so a '{' at the end opens that step's block.
    if (const size_t bar = text.find(" | "); bar != text.npos) {
        Step step = parseStep(text.substr(0, bar), line.place);
        step.block.push_back(readStep(lines, next, column + bar + 3));
        return step;
    }
    ++next;
    if (!text.ends_with('{')) return parseStep(text, line.place);

    Step step = parseStep(text.substr(0, text.size() - 1), line.place);
    while (next < lines.size() && lines[next].text != "}") step.block.push_back(readStep(lines, next));
    // Steps over the '}' that ended the loop. Running out of lines instead is reported at the line
    // that opened the block.
    if (next++ == lines.size()) throw std::runtime_error(line.place + ": this block is never closed");
    return step;
}

}  // namespace

const std::string& Step::word(size_t index) const {
    if (index >= arguments.size()) throw std::runtime_error("too few arguments for " + verb);
    return arguments[index];
}

double Step::number(size_t index) const { return art::number(word(index)); }

// Only a missing argument gets the fallback; one that is present but not a number throws.
double Step::numberOr(size_t index, double fallback) const {
    return index < arguments.size() ? number(index) : fallback;
}

void Sketchbook::read(const std::filesystem::path& source) {
    if (!std::filesystem::is_directory(source)) return readFile(source);
    // A directory is listed in no particular order. The set sorts the paths, which makes the order
    // of pictures() and models() repeatable.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(source))
        if (entry.path().extension() == ".ink") files.insert(entry.path());
    for (const std::filesystem::path& file : files) readFile(file);
}

void Sketchbook::readFile(const std::filesystem::path& file) {
    const std::vector<SourceLine> lines = readLines(file);
    for (size_t next = 0; next < lines.size();) {
        Step step = readStep(lines, next);
        if ((step.verb != "part" && step.verb != "picture" && step.verb != "model") || step.arguments.empty())
            throw std::runtime_error(step.place + ": expected a named part, picture or model");
        // A copy, because the step is moved into the map below while its name is still needed as
        // the key.
        const std::string name = step.word(0);
        if (has(name)) throw std::runtime_error(step.place + ": " + name + " is drawn twice");
        if (step.verb == "picture") m_pictures.push_back(name);
        if (step.verb == "model") m_models.push_back(name);
        m_drawings.emplace(name, std::move(step));
    }
}

const Step& Sketchbook::drawing(const std::string& name) const {
    const auto found = m_drawings.find(name);
    if (found == m_drawings.end()) throw std::runtime_error("no such drawing: " + name);
    return found->second;
}

}  // namespace art
