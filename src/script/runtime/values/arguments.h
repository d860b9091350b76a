// The arguments of a call, and what a native function is given.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "script/runtime/values/value.h"

namespace script {

class ScriptContext;

// A view, like std::span: it must not outlive the values.
class Arguments {
public:
    Arguments() = default;
    Arguments(std::span<const Value> values) : values_(values) {}
    Arguments(std::initializer_list<Value> values) : values_(values.begin(), values.size()) {}
    template <class Allocator>
    Arguments(const std::vector<Value, Allocator>& values) : values_(values) {}

    // Not even an empty list: the function's `__args__` is null.
    static Arguments none() {
        Arguments arguments;
        arguments.isNone_ = true;
        return arguments;
    }
    bool isNone() const { return isNone_; }

    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }
    // Null beyond the last.
    const Value& operator[](std::size_t index) const { return index < size() ? values_[index] : kMissing; }
    Arguments from(std::size_t first) const { return first < size() ? values_.subspan(first) : Arguments(); }

    // The conversions of conversions.h. A missing argument gives the fallback, or the empty text.
    int GetIntParam(std::size_t index, int fallback = 0) const;
    std::int64_t GetLongParam(std::size_t index, std::int64_t fallback = 0) const;
    float GetFloatParam(std::size_t index, float fallback = 0) const;
    std::string GetTextParam(std::size_t index) const;

private:
    static const Value kMissing;

    std::span<const Value> values_;
    bool isNone_ = false;
};

struct NativeCall {
    ScriptContext& context;
    const Value& owner;  // the call's `this`
    Arguments args;
};

// Calls anything callable and gives its result as a script value; `void` gives null.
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
