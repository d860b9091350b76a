// A task must not wait inside a C++ catch block, so handlers and clean-ups run only after it has been left.
#include "script/runtime/evaluators/exit_nodes.h"

#include "base/scoped.h"
#include "script/runtime/values/conversions.h"

namespace script {

Signal ResultNode::run(ScriptContext& context) const {
    context.setResult(m_value.value(context));
    return m_signal;
}

Signal ThrowNode::run(ScriptContext& context) const {
    const Value thrown = m_value.value(context);
    const Ref<ErrorObject> error = context.CreateErrorObject(m_position, utf8Of(thrown));
    error->CustomeErrorObject = thrown;
    throw KeloScriptRuntimeException(error);
}

Signal TryCatchNode::run(ScriptContext& context) const {
    Ref<ErrorObject> error;
    try {
        return m_body.run(context);
    } catch (const KeloScriptException& failure) {
        error = failure.error();
    }
    context.checkAlive();
    context.setResult({});
    if (!m_variable) return m_handler.run(context);

    // A failure of native code that no call has placed is caught as null.
    const bool thrown = error && !error->CustomeErrorObject.isNull();
    m_variable->declare(context, thrown ? error->CustomeErrorObject : Value(error));
    const Finally forget([&] { m_variable->remove(context); });
    return m_handler.run(context);
}

Signal TryFinallyNode::run(ScriptContext& context) const {
    std::exception_ptr failure;
    try {
        // Whatever the body yields, a return or a break among them, gives way to the clean-up's own.
        m_body.run(context);
    } catch (const KeloScriptException&) {
        // With no handler, a script error ends the body and goes no further.
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    context.checkAlive();
    context.setResult({});
    const Signal own = m_cleanup.run(context);
    if (failure) std::rethrow_exception(failure);
    return own;
}

}  // namespace script
