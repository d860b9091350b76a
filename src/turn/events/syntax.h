// Reading what a scenario's author wrote into an event. Whatever is malformed throws a std::exception.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/log.h"
#include "base/strings.h"
#include "turn/events/expression.h"

namespace EventHelper {

/// How deep conditions may nest, and how many events may play inside one another.
inline constexpr int kMaxNesting = 64;

inline const Json& required(const Json& node, std::string_view member) {
    const Json* value = node.find(member);
    if (!value) throw std::invalid_argument("\"" + std::string(member) + "\" is missing");
    return *value;
}

/// A missing member counts as 0.
inline int intField(const Json& node, std::string_view member) {
    return node[member].isNull() ? 0 : node[member].asInt();
}

template <class Command>
Command commandOf(const Json& action) {
    return static_cast<Command>(intField(action, "cmd"));
}

inline void warnOfCommand(const Json& action) {
    Log::warning("unsupported cmd:{0}", intField(action, "cmd"));
}

/// A record that the event names, and cannot do without.
template <class Record>
Record& existing(Record* record, std::string_view kind) {
    if (!record) throw std::invalid_argument("there is no such " + std::string(kind));
    return *record;
}

/// An object path such as "hero.5.age", or a trigger such as "t_pk_win.3.7".
class DottedPath {
public:
    explicit DottedPath(std::string_view text) : m_parts(Strings::split(text, '.')) {}

    bool has(std::size_t position) const { return position < m_parts.size(); }
    const std::string& word(std::size_t position) const {
        if (!has(position))
            throw std::invalid_argument("\"" + Strings::join(m_parts, ".") + "\" is too short");
        return m_parts[position];
    }
    int number(std::size_t position) const { return integerOf(word(position)); }

private:
    std::vector<std::string> m_parts;
};

}  // namespace EventHelper
