// Guards that put things back however a block is left: by return, by error or by a task's cancellation.
#pragma once

#include <type_traits>
#include <utility>

/// Calls a function at the end of the block. The function must not wait.
template <class Fn>
class [[nodiscard]] Finally {
public:
    explicit Finally(Fn fn) : m_fn(std::move(fn)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { m_fn(); }

private:
    Fn m_fn;
};

/// Gives a variable a value until the end of the block.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_before(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { m_variable = std::move(m_before); }

private:
    T& m_variable;
    T m_before;
};
