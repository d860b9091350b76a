// A notification to which the host can subscribe.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace script {

/// Handlers are called in the order in which they subscribed, and may change the subscriptions.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Subscription = int;

    Subscription subscribe(Handler handler) {
        Handlers changed = *m_handlers;
        changed.emplace_back(++m_lastSubscription, std::move(handler));
        m_handlers = std::make_shared<const Handlers>(std::move(changed));
        return m_lastSubscription;
    }

    void unsubscribe(Subscription subscription) {
        Handlers changed = *m_handlers;
        std::erase_if(changed, [&](const auto& entry) { return entry.first == subscription; });
        m_handlers = std::make_shared<const Handlers>(std::move(changed));
    }

    bool hasHandlers() const { return !m_handlers->empty(); }

    void raise(Args... args) const {
        if (m_handlers->empty()) return;
        const std::shared_ptr<const Handlers> snapshot = m_handlers;
        for (const auto& [subscription, handler] : *snapshot) handler(args...);
    }

private:
    using Handlers = std::vector<std::pair<Subscription, Handler>>;

    std::shared_ptr<const Handlers> m_handlers = std::make_shared<const Handlers>();
    Subscription m_lastSubscription = 0;
};

}  // namespace script
