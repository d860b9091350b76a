// The arguments of a call, and what a native function is given.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "script/runtime/values/value.h"

namespace script {

class ScriptContext;

/// A view, like std::span: it must not outlive the values.
class Arguments {
public:
    Arguments() = default;
    Arguments(std::span<const Value> values) : m_values(values) {}
    Arguments(std::initializer_list<Value> values) : m_values(values.begin(), values.size()) {}
    template <class Allocator>
    Arguments(const std::vector<Value, Allocator>& values) : m_values(values) {}

    /// Not even an empty list: the function's `__args__` is null.
    static Arguments none() {
        Arguments arguments;
        arguments.m_isNone = true;
        return arguments;
    }
    bool isNone() const { return m_isNone; }

    std::size_t size() const { return m_values.size(); }
    bool empty() const { return m_values.empty(); }
    const Value* begin() const { return m_values.data(); }
    const Value* end() const { return begin() + size(); }
    /// Null beyond the last.
    const Value& operator[](std::size_t index) const { return index < size() ? m_values[index] : kMissing; }
    Arguments from(std::size_t first) const { return m_values.subspan(std::min(first, size())); }

    /// The conversions of conversions.h. A missing argument gives the fallback, or the empty text.
    int GetIntParam(std::size_t index, int fallback = 0) const;
    std::int64_t GetLongParam(std::size_t index, std::int64_t fallback = 0) const;
    float GetFloatParam(std::size_t index, float fallback = 0) const;

private:
    static const Value kMissing;

    std::span<const Value> m_values;
    bool m_isNone = false;
};

struct NativeCall {
    ScriptContext& context;
    const Value& owner;  // the call's `this`
    Arguments args;
};

/// Calls anything callable and gives its result as a script value; `void` gives null.
template <class Callable, class... Args>
Value resultOf(Callable&& callable, Args&&... args) {
    if constexpr (std::is_void_v<std::invoke_result_t<Callable, Args...>>) {
        std::invoke(callable, std::forward<Args>(args)...);
        return {};
    } else {
        return std::invoke(callable, std::forward<Args>(args)...);
    }
}

}  // namespace script
