// The evaluators of the statements that leave the normal flow, and of `try`, which stands in their way.
#pragma once

#include "script/runtime/evaluators/node.h"
#include "script/runtime/evaluators/variable_nodes.h"

namespace script {

/// `break` or `continue`.
class SignalNode final : public Statement {
public:
    explicit SignalNode(Signal signal) : m_signal(signal) {}

    Signal run(ScriptContext&) const override { return m_signal; }

private:
    Signal m_signal;
};

/// With Signal::Return it is `return`; with Signal::None, the last statement of a script.
class ResultNode final : public Statement {
public:
    ResultNode(const Node& value, Signal signal) : m_value(value), m_signal(signal) {}

    Signal run(ScriptContext& context) const override;
    /// The value, if this is a `return`.
    const Node* returned() const { return m_signal == Signal::Return ? &m_value : nullptr; }

private:
    const Node& m_value;
    Signal m_signal;
};

class ThrowNode final : public Statement {
public:
    ThrowNode(const Node& value, SourcePosition position) : m_value(value), m_position(position) {}

    Signal run(ScriptContext& context) const override;

private:
    const Node& m_value;
    SourcePosition m_position;
};

/// The variable exists only while the handler runs, and takes any earlier one of its name with it.
class TryCatchNode final : public Statement {
public:
    TryCatchNode(const Node& body, const VariableNode* variable, const Node& handler)
        : m_body(body), m_variable(variable), m_handler(handler) {}

    Signal run(ScriptContext& context) const override;

private:
    const Node& m_body;
    const VariableNode* m_variable;
    const Node& m_handler;
};

/// The clean-up runs however the body ends, and the statement ends as the clean-up does: a return or a break
/// of the body is forgotten, and so is a script error; an error of the host passes on after it.
class TryFinallyNode final : public Statement {
public:
    TryFinallyNode(const Node& body, const Node& cleanup) : m_body(body), m_cleanup(cleanup) {}

    Signal run(ScriptContext& context) const override;

private:
    const Node& m_body;
    const Node& m_cleanup;
};

}  // namespace script
