// Connects a view, a mixer or a script to the game for as long as a guard lives.
#pragma once

#include <vector>

namespace ports {

// `Plug<MapPort> plug{view};` makes `ports::map()` answer with that view. The newest plug of a port wins;
// without any, its windowless form answers. Plugs may go in any order, as scenes overlap when they change.
template <class Port>
class Plug {
public:
    explicit Plug(Port& port) : port_(port) { plugs_.push_back(this); }
    ~Plug() { std::erase(plugs_, this); }
    Plug(const Plug&) = delete;
    Plug& operator=(const Plug&) = delete;

    static Port& currentOr(Port& fallback) { return plugs_.empty() ? fallback : plugs_.back()->port_; }

private:
    static inline std::vector<const Plug*> plugs_;
    Port& port_;
};

}  // namespace ports
