// A function with a stack of its own that can pause in the middle. Tasks are built on it.
#pragma once

#include <cstddef>
#include <functional>

#include <boost/context/fiber.hpp>

class Fiber {
public:
    /// `body` must not throw, and must have returned before the fiber is destroyed.
    explicit Fiber(std::function<void()> body);
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    /// Runs the body until it pauses or returns.
    void resume();
    /// From inside the body: goes back to the caller of `resume`.
    void pause();

    bool finished() const { return m_finished; }
    const void* stackBottom() const { return m_stack.bottom; }

private:
    struct Extent {
        const void* bottom = nullptr;
        std::size_t size = 0;
    };
    class PooledStack;

    std::function<void()> m_body;
    Extent m_stack;
    Extent m_resumerStack;  // known to the address sanitizer only
    boost::context::fiber m_inside;
    boost::context::fiber m_resumer;
    bool m_finished = false;
};
