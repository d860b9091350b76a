// A reference to a widget that knows when the widget is gone. Hold one across a wait.
#pragma once

#include <memory>

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& widget) : m_widget(&widget), m_life(widget.life()) {}

    /// Null once the widget, or one of its ancestors, has been removed or destroyed.
    T* get() const { return m_life.expired() ? nullptr : m_widget; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* m_widget = nullptr;
    std::weak_ptr<void> m_life;
};

}  // namespace engine
