// The drawings of a set of .ink files, parsed. docs/art.md describes the notation.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "art/ink/palette.h"
#include "art/ink/path.h"

namespace art {

/// One line of a drawing, "verb arguments : path {", with the lines of its block.
struct Step {
    std::string verb;
    std::vector<std::string> arguments;
    Roles roles;  // the arguments of the form role=value
    Path path;
    std::vector<Step> block;
    std::string place;

    const std::string& word(size_t index) const;
    double number(size_t index) const;
    double numberOr(size_t index, double fallback) const;
};

class Sketchbook {
public:
    /// Adds a file, or every .ink file of a folder in the order of their names.
    void read(const std::filesystem::path& source);

    /// A "part", "picture" or "model" by name; throws when there is none.
    const Step& drawing(const std::string& name) const;
    bool has(const std::string& name) const { return m_drawings.contains(name); }
    /// The names of the drawings declared as "picture name width height [borders]", as they were read.
    const std::vector<std::string>& pictures() const { return m_pictures; }
    const std::vector<std::string>& models() const { return m_models; }

private:
    void readFile(const std::filesystem::path& file);

    std::map<std::string, Step> m_drawings;
    std::vector<std::string> m_pictures, m_models;
};

}  // namespace art
