// Script errors: the object that scripts catch, and the exceptions that carry it to them or to the host.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "script/lang/stack_guard.h"
#include "script/lang/token.h"
#include "script/runtime/values/object.h"

namespace script {

class CallScope;

class CallScopeObject final : public ObjectValue {
public:
    explicit CallScopeObject(CallScope& scope);
    ~CallScopeObject() override;

    std::u16string ToString() const override;
    void trace(Tracer& tracer) override;

private:
    Ref<CallScope> m_scope;
};

class ErrorObject final : public ObjectValue {
public:
    explicit ErrorObject(std::string message = {}, SourcePosition position = {});

    /// The message, and under it the calls that were in progress.
    std::string GetFullErrorInfo() const;
    std::string DumpCallStack() const;
    void trace(Tracer& tracer) override;

    std::string Message;
    int Line;
    int CharIndex;
    std::vector<Ref<CallScopeObject>> CallStack;  // innermost first
    Value CustomeErrorObject;                     // what a script threw; `catch` gets this if it is not null

private:
    heap::Charge m_messageBytes{Message.size()};
};

/// The family that a script's `try` catches, and the only one that leaves the engine.
class KeloScriptException : public std::runtime_error {
public:
    explicit KeloScriptException(const std::string& message)
        : KeloScriptException(make<ErrorObject>(message)) {}
    explicit KeloScriptException(Ref<ErrorObject> error, std::exception_ptr inner = nullptr)
        : std::runtime_error(error->Message), m_error(std::move(error)), m_inner(std::move(inner)) {}
    /// A failure of native code in its own words. It has no error object until a call gives it one.
    KeloScriptException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), m_inner(std::move(inner)) {}

    /// Null for a failure that no call has placed yet.
    ErrorObject* error() const { return m_error.get(); }
    /// The error object, or when there is none, a new one with the message alone.
    Ref<ErrorObject> reportable() const { return m_error ? m_error : make<ErrorObject>(what()); }
    /// Gives a failure that has no error object this one. The same exception goes on.
    void placeAt(Ref<ErrorObject> error) {
        if (!m_error) m_error = std::move(error);
    }
    /// The failure of native code that this stands for, if any.
    const std::exception_ptr& InnerException() const { return m_inner; }
    std::string GetFullErrorInfo() const { return m_error ? m_error->GetFullErrorInfo() : what(); }

private:
    Ref<ErrorObject> m_error;
    std::exception_ptr m_inner;
};

class KeloScriptCompilingException : public KeloScriptException {
public:
    using KeloScriptException::KeloScriptException;
};

class KeloScriptRuntimeException : public KeloScriptException {
public:
    using KeloScriptException::KeloScriptException;
};

class KeloScriptAssertionException : public KeloScriptRuntimeException {
public:
    using KeloScriptRuntimeException::KeloScriptRuntimeException;
};

class CallStackOverflowException : public KeloScriptRuntimeException {
public:
    CallStackOverflowException() : KeloScriptRuntimeException("Call stack overflow.") {}
};

[[noreturn]] void failStackOverflow();
/// Throws CallStackOverflowException if the task's own stack is nearly used up.
inline void checkStack() {
    if (!hasStack(kStackToRun)) [[unlikely]]
        failStackOverflow();
}

}  // namespace script
