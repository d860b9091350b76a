// The form in which scripts run: a tree of small evaluators, made from the syntax tree by lowering.h.
#pragma once

#include "script/runtime/context.h"
#include "script/runtime/evaluators/place.h"

namespace script {

/// How a statement ended. Anything but None travels upward until a loop or a call consumes it.
enum class Signal { None, Break, Continue, Return };

/// There is no truthiness: a condition that is no boolean is neither true nor false.
enum class Truth { False, True, Neither };

inline Truth truthOf(bool truth) { return truth ? Truth::True : Truth::False; }
inline Truth truthOf(const Value& value) {
    return value.isBoolean() ? truthOf(value.isTrue()) : Truth::Neither;
}

/// A node is asked for what its parent needs. It answers `eval` at least, and the others where it can do
/// better. It keeps nothing of a run but hints, so any number of waiting chains may be inside it at once.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    /// Constants and local variables are most of what is ever evaluated, and are read here without a call.
    const Value* direct(const ScriptContext& context) const {
        const Value& value = m_slot == kNoSlot ? m_constant : context.slot(m_slot);
        return value.isUnset() ? nullptr : &value;
    }
    Value value(ScriptContext& context) const {
        const Value* value = direct(context);
        return value ? *value : eval(context);
    }

    virtual Signal run(ScriptContext& context) const {
        eval(context);
        return Signal::None;
    }
    virtual Truth test(ScriptContext& context) const { return truthOf(value(context)); }
    /// What is assigned to, stepped or called.
    virtual Place place(ScriptContext& context) const { return Place::nowhere(value(context)); }

protected:
    virtual Value eval(ScriptContext& context) const = 0;

    int m_slot = kNoSlot;
    Value m_constant = Value::unset();
};

/// A node that has effects but no value.
class Statement : public Node {
public:
    Signal run(ScriptContext& context) const override = 0;

private:
    Value eval(ScriptContext& context) const final {
        run(context);
        return {};
    }
};

/// A node whose value is always a boolean.
class Predicate : public Node {
public:
    Truth test(ScriptContext& context) const override = 0;

private:
    Value eval(ScriptContext& context) const final { return test(context) == Truth::True; }
};

using Nodes = std::vector<const Node*>;

}  // namespace script
