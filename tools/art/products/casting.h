// Who is painted how: the tags that describe a subject, and the rules that turn tags into roles.
#pragma once

#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "art/ink/palette.h"

namespace art {

/// An officer or item to be painted.
struct Subject {
    int number = 0;  // of its picture in the resource pack
    std::set<std::string> tags;
};

class Casting {
public:
    /// Reads lines of "tags : role=choice|choice ...". A tag such as "651-673" is a range of subjects'
    /// numbers.
    explicit Casting(const std::filesystem::path& file);

    /// Applies, in order, every rule whose tags the subject has. A choice depends only on the subject's
    /// number and the role, so that a new rule leaves other roles as they were.
    Roles rolesOf(const Subject& subject) const;

private:
    struct Rule {
        int first = 0, last = std::numeric_limits<int>::max();
        std::set<std::string> tags;
        std::map<std::string, std::vector<std::string>> choices;
    };

    std::vector<Rule> m_rules;
};

}  // namespace art
