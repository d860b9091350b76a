// What the loaders of a scenario's resources share, given that scenarios come from strangers.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "base/log.h"

namespace OutsideData {

/// The bytes of a file in the data folder; nothing for a name that leads out of it.
std::optional<std::string> readDataFile(std::string_view name);

/// Tells one running scenario from the next; 0 when there is none.
int scenarioStamp();

/// Decodes something that is known to be there. When it is damaged, the result is empty and a warning names it.
template <class Decode>
auto decodeOrWarn(std::string_view name, Decode decode) -> decltype(decode()) {
    std::string reason = "not the expected kind of data";
    try {
        if (auto decoded = decode()) return decoded;
    } catch (const std::runtime_error& error) {
        reason = error.what();
    }
    Log::warning("cannot load {0}: {1}", name, reason);
    return {};
}

/// A cache that empties itself when the scenario changes, since names and ids mean something else in the next.
template <class Key, class Pointer>
class ScenarioCache {
public:
    /// The cached value, or else what `load` gives, which is kept unless it is null.
    template <class Load>
    Pointer get(const Key& key, Load load) {
        if (std::exchange(m_stamp, scenarioStamp()) != scenarioStamp()) clear();
        if (const auto known = m_values.find(key); known != m_values.end()) return known->second;
        Pointer loaded = load();
        if (loaded) m_values[key] = loaded;
        return loaded;
    }

    void clear() { m_values.clear(); }

private:
    std::map<Key, Pointer> m_values;
    int m_stamp = 0;
};

}  // namespace OutsideData
