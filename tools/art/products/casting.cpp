/*
 * Parses casting rules from a text file, one rule to a line, and resolves a subject against them.
 * The constructor splits a line at its colon into conditions and choices. rolesOf() then walks the
 * rules in file order, so a later matching rule overwrites what an earlier one gave the same role.
 */
#include "art/products/casting.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "art/ink/dice.h"
#include "art/ink/source.h"

namespace art {

Casting::Casting(const std::filesystem::path& file) {
    for (const SourceLine& line : readLines(file)) {
        const std::vector<std::string> halves = split(line.text, ':');
        if (halves.size() != 2) throw std::runtime_error(line.place + ": expected tags, a colon and roles");
        Rule& rule = m_rules.emplace_back();
        for (const std::string& tag : words(halves[0])) {
            // A word that begins with a digit limits the numbers: "651-673" gives 651 and 673, and
            // a lone "651" gives 651 for both ends, as front and back are then one piece.
            if (std::isdigit(static_cast<unsigned char>(tag[0]))) {
                const std::vector<std::string> ends = split(tag, '-');
                rule.first = static_cast<int>(number(ends.front()));
                rule.last = static_cast<int>(number(ends.back()));
            } else {
                rule.tags.insert(tag);
            }
        }
        for (const std::string& word : words(halves[1])) {
            const std::vector<std::string> sides = split(word, '=');
            if (sides.size() != 2) throw std::runtime_error(line.place + ": expected role=value: " + word);
            rule.choices[sides[0]] = split(sides[1], '|');
        }
    }
}

Roles Casting::rolesOf(const Subject& subject) const {
    Roles roles;
    for (const Rule& rule : m_rules) {
        if (subject.number < rule.first || subject.number > rule.last) continue;
        // std::set keeps both sides sorted, as includes() requires. A rule without tags matches
        // every subject in its range.
        if (!std::ranges::includes(subject.tags, rule.tags)) continue;
        for (const auto& [role, choices] : rule.choices)
            roles[role] = choices[Dice(std::to_string(subject.number) + role).index(choices.size())];
    }
    return roles;
}

}  // namespace art
