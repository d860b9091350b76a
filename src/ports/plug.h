// Connects a view, a mixer or a script to the game for as long as a guard lives.
#pragma once

#include <vector>

namespace ports {

/// `Plug<MapPort> plug{view};` makes `ports::map()` answer with that view. The newest plug of a port wins;
/// without any, its windowless form answers. Plugs may go in any order, as scenes overlap when they change.
template <class Port>
class Plug {
public:
    explicit Plug(Port& port) : m_port(port) { m_plugs.push_back(this); }
    ~Plug() { std::erase(m_plugs, this); }
    Plug(const Plug&) = delete;
    Plug& operator=(const Plug&) = delete;

    static Port& currentOr(Port& fallback) { return m_plugs.empty() ? fallback : m_plugs.back()->m_port; }

private:
    static inline std::vector<const Plug*> m_plugs;
    Port& m_port;
};

}  // namespace ports
