// Notifications whose listeners are called at once, in the order in which they connected.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Keeps a listener connected for as long as it is held. It may outlive the signal.
using Connection = std::shared_ptr<void>;

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Connection connect(Listener listener) {
        auto held = std::make_shared<Listener>(std::move(listener));
        m_listeners.push_back(held);
        return held;
    }

    /// Listeners may connect and disconnect meanwhile; a new one is first called next time.
    void emit(Args... args) {
        std::erase_if(m_listeners, [](const auto& listener) { return listener.expired(); });
        for (const auto& listener : std::vector(m_listeners)) {
            if (const auto alive = listener.lock()) (*alive)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> m_listeners;
};

}  // namespace engine
