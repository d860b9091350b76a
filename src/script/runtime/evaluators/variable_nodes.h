// The evaluators that read, declare, assign and step variables.
#pragma once

#include "script/runtime/evaluators/node.h"

namespace script {

/// A name means the variable of the nearest scope that has declared it so far, or else a
/// member of the global object.
class VariableNode final : public Node {
public:
    struct Holder {
        CallScope* scope = nullptr;  // none for a global
        Value* variable = nullptr;
    };

    explicit VariableNode(Name name) : m_name(std::move(name)) {}

    /// Called once the body that holds this node has declared all its variables.
    void resolveIn(const ScopeLayout& layout) {
        m_slot = layout.slotOf(m_name);
        m_resolved = true;
    }
    const Name& name() const { return m_name; }
    bool hasSlot() const { return m_slot != kNoSlot; }

    /// The variable, if the current scope itself has declared it.
    Value* local(const ScriptContext& context) const {
        return hasSlot() && !context.slot(m_slot).isUnset() ? &context.slot(m_slot) : nullptr;
    }
    Holder search(CallScope* scope) const {
        for (; scope; scope = scope->Outer.get()) {
            if (Value* variable = scope->find(m_name, m_memo)) return {scope, variable};
        }
        return {};
    }
    /// The variable, or the global, as `eval` would read it, where it can be read in place without running
    /// any code; null where it cannot.
    const Value* inPlace(const ScriptContext& context) const {
        if (Value* variable = local(context)) return variable;
        if (Value* variable = search(beyondLocal(context)).variable) return variable;
        return context.GlobalObject().PlainMember(m_name, m_hint);
    }
    Value readGlobal(const ScriptContext& context) const {
        return context.GlobalObject().GetOwnProperty(m_name, m_hint);
    }
    void writeGlobal(const ScriptContext& context, const Value& value) const {
        context.GlobalObject().SetOwnProperty(m_name, value, m_hint);
    }

    /// These concern the current scope only, or at the top level the global object.
    void declare(const ScriptContext& context, Value value) const {
        if (hasSlot()) context.slot(m_slot) = std::move(value);
        else context.GlobalObject().DefineOwnProperty(m_name, std::move(value));
    }
    void remove(const ScriptContext& context) const;

private:
    Value eval(ScriptContext& context) const override;
    /// The scope where a search goes on once `local` has found nothing. A node resolved in its body's layout
    /// runs in a scope of that layout, which `local` has asked already; any other runs where names are only
    /// looked up as the script runs, and asks the current scope too.
    CallScope* beyondLocal(const ScriptContext& context) const {
        CallScope* scope = context.CurrentCallScope();
        return m_resolved && scope ? scope->Outer.get() : scope;
    }

    Name m_name;
    bool m_resolved = false;  // in the layout of the body that holds it
    mutable MemberHint m_hint = 0;
    mutable SlotMemo m_memo;
};

class DeclarationNode final : public Node {
public:
    DeclarationNode(const VariableNode& variable, const Node& value) : m_variable(variable), m_value(value) {}

    Signal run(ScriptContext& context) const override;

private:
    Value eval(ScriptContext& context) const override;

    const VariableNode& m_variable;
    const Node& m_value;
};

/// Which variable is meant is settled before the value is evaluated.
class AssignVariableNode final : public Node {
public:
    AssignVariableNode(const VariableNode& variable, const Node& value)
        : m_variable(variable), m_value(value) {}

    Signal run(ScriptContext& context) const override;

private:
    Value eval(ScriptContext& context) const override;

    const VariableNode& m_variable;
    const Node& m_value;
};

/// One "++" or "--".
struct Step {
    double amount;
    bool isPrefix;
    SourcePosition position;

    /// Fails if the value is no number.
    double after(ScriptContext& context, const Value& before) const;
};

class StepVariableNode final : public Node {
public:
    StepVariableNode(const VariableNode& variable, Step step) : m_variable(variable), m_step(step) {}

    Signal run(ScriptContext& context) const override {
        stepHere(context);
        return Signal::None;
    }
    /// What `run` does, for a loop that steps its variable without a call.
    [[gnu::always_inline]] void stepHere(ScriptContext& context) const {
        Value* local = m_variable.local(context);
        if (local && local->isPlainNumber()) *local = local->plainNumber() + m_step.amount;
        else eval(context);
    }

private:
    Value eval(ScriptContext& context) const override;

    const VariableNode& m_variable;
    Step m_step;
};

}  // namespace script
