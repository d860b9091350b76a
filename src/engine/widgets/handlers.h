// The handlers a widget calls when something happens to it.
#pragma once

#include <functional>
#include <vector>

namespace engine {

/// Starts `handler` as a task of the scene, so it may wait, and an exception in it is logged.
void runHandler(std::function<void()> handler);

template <class... Args>
class Handlers {
public:
    using Handler = std::function<void(Args...)>;

    void add(Handler handler) { m_handlers.push_back(std::move(handler)); }
    void clear() { m_handlers.clear(); }
    bool empty() const { return m_handlers.empty(); }

    /// Each handler gets its own copy of the arguments, and may change the list or remove its widget.
    void fire(const std::remove_cvref_t<Args>&... args) const {
        for (Handler& handler : std::vector(m_handlers)) {
            runHandler([handler = std::move(handler), args...] { handler(args...); });
        }
    }

private:
    std::vector<Handler> m_handlers;
};

}  // namespace engine
