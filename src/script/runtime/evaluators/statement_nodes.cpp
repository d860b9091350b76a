/*
 * Runs blocks, branches, loops and imports by running their child nodes and acting on the Signal
 * that comes back. A block hands the first signal other than None to its parent; a loop uses up
 * Break and Continue and lets Return through. Blocks, loops and the switch also watch the context
 * for a forced stop, and loops call `step` on it before each turn of the body. Which kind of `for`
 * node is used is settled once, when the tree is built.
 */
#include "script/runtime/evaluators/statement_nodes.h"

#include "script/runtime/comparisons.h"
#include "script/runtime/evaluators/operator_nodes.h"
#include "script/runtime/evaluators/program.h"
#include "script/runtime/interop/host_interop.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/conversions.h"

namespace script {
namespace {

bool endsLoop(Signal signal) { return signal == Signal::Break || signal == Signal::Return; }

// A Break has done its work when the loop ends. Passed on, it would end the enclosing loop too,
// whereas Return still has a call to reach.
Signal leavingLoop(Signal signal) { return signal == Signal::Return ? signal : Signal::None; }

}  // namespace

Signal BlockNode::run(ScriptContext& context) const {
    for (const Node* statement : m_statements) {
        if (context.IsForceStop()) break;
        if (const Signal signal = statement->run(context); signal != Signal::None) return signal;
    }
    return Signal::None;
}

Value BlockNode::eval(ScriptContext& context) const {
    // An empty block gives null. Signals play no part here, since `value` hands none back.
    Value last;
    for (const Node* statement : m_statements) last = statement->value(context);
    return last;
}

Signal IfStatementNode::run(ScriptContext& context) const {
    const Truth truth = m_condition.test(context);
    const Node* branch = truth == Truth::True    ? &m_whenTrue
                         : truth == Truth::False ? m_whenFalse
                                                 : m_whenNeither;
    return branch ? branch->run(context) : Signal::None;
}

Signal SwitchStatementNode::run(ScriptContext& context) const {
    const Value subject = m_subject.value(context);
    // A null subject runs nothing, not even the default.
    if (subject.isNull()) return Signal::None;

    bool matched = false;
    // The default may stand before later cases, so it is only noted until all have been compared.
    // With items `case 1, A, default, B, break` and subject 5, the first pass notes item 2 and
    // runs nothing; at the end `next` goes back to 2, B runs, and the break ends the switch.
    std::optional<std::size_t> defaultItem;
    for (std::size_t next = 0; !context.IsForceStop();) {
        if (next == m_items.size()) {
            // With `matched` set, reaching the end a second time stops the walk instead of jumping
            // to the default again.
            if (matched || !defaultItem) break;
            matched = true;
            next = *defaultItem;
        }
        const auto& [type, node] = m_items[next++];
        if (type == TokenType::SWITCH_CASE) {
            // `matched` is never reset, so later statements run on across case labels until a
            // break or return item. Case expressions met on the way are still evaluated.
            if (compare(TokenType::EQUALS, subject, node->value(context))) matched = true;
        } else if (type == TokenType::SWITCH_CASE_ELSE) {
            defaultItem = next - 1;
        } else if (matched) {
            const Signal signal = node->run(context);
            if (type == TokenType::BREAK || type == TokenType::RETURN) return leavingLoop(signal);
            // Clears whatever result the statement left in the context before the walk goes on.
            context.setResult({});
        }
    }
    return Signal::None;
}

void ForStatementNode::failCondition(ScriptContext& context) const {
    throw context.CreateRuntimeError(m_parts.position,
                                     "only boolean expression can be used as test condition.");
}

bool ForStatementNode::goesOn(ScriptContext& context) const {
    if (!m_parts.condition) return !context.IsForceStop();

    const Truth truth = context.IsForceStop()    ? Truth::Neither
                        : m_conditionIsPredicate ? m_parts.condition->test(context)
                                                 : truthOf(UnboxAnything(m_parts.condition->value(context)));
    if (truth == Truth::Neither) [[unlikely]]
        failCondition(context);
    return truth == Truth::True;
}

Signal ForStatementNode::run(ScriptContext& context) const {
    m_parts.start.run(context);
    while (goesOn(context)) {
        context.step();
        if (const Signal signal = m_parts.body.run(context); endsLoop(signal)) return leavingLoop(signal);
        // Continue does not end the loop, so the step still runs after it; otherwise `for (i = 0;
        // i < 3; i++)` would test the same i again.
        if (m_parts.step) m_parts.step->run(context);
    }
    return Signal::None;
}

namespace {

/// The test is a comparison. A step that is a variable's "++" or "--" is taken in place too.
template <class Comparison>
class CountingLoopNode final : public ForStatementNode {
public:
    CountingLoopNode(Parts parts, const Comparison& test, const StepVariableNode* step)
        : ForStatementNode(parts), m_test(test), m_step(step) {}

    Signal run(ScriptContext& context) const override {
        m_parts.start.run(context);
        for (;;) {
            // `testHere` is called on the concrete type, so it can be inlined. It falls back by
            // itself when the operands are not plain numbers.
            const Truth truth = context.IsForceStop() ? Truth::Neither : m_test.testHere(context);
            if (truth != Truth::True) {
                if (truth == Truth::Neither) [[unlikely]]
                    failCondition(context);
                return Signal::None;
            }
            context.step();
            if (const Signal signal = m_parts.body.run(context); endsLoop(signal)) return leavingLoop(signal);
            if (m_step) m_step->stepHere(context);
            else if (m_parts.step) m_parts.step->run(context);
        }
    }

private:
    const Comparison& m_test;
    // Null for a step such as `i += 2`, which is then run as an ordinary node.
    const StepVariableNode* m_step;  // if the step is one
};

template <auto... holds>
const Node* countingLoop(Program& program, const ForStatementNode::Parts& parts) {
    // A missing step or condition is a null pointer, which dynamic_cast passes through as null.
    const auto* step = dynamic_cast<const StepVariableNode*>(parts.step);
    const Node* loop = nullptr;
    // Each comparison is a class of its own, so at most one of these attempts succeeds and adds a
    // loop.
    const auto tryComparison = [&]<auto kind>() {
        if (const auto* test = dynamic_cast<const ComparisonNode<kind>*>(parts.condition))
            loop = &program.add<CountingLoopNode<ComparisonNode<kind>>>(parts, *test, step);
    };
    (tryComparison.template operator()<holds>(), ...);
    return loop;
}

}  // namespace

const Node& ForStatementNode::add(Program& program, Parts parts) {
    // A comparison left out of this list would still work, through the general node.
    const Node* loop = countingLoop<std::less{}, std::less_equal{}, std::greater{}, std::greater_equal{},
                                    std::not_equal_to{}, std::equal_to{}>(program, parts);
    return loop ? *loop : program.add<ForStatementNode>(parts);
}

Signal ForEachStatementNode::run(ScriptContext& context) const {
    // Held in a local so that the array stays alive for the whole loop, even if the body assigns
    // something else to its variable.
    const Value collection = m_collection.value(context);
    // An array gives its indexes, and may grow or shrink meanwhile; anything else is
    // walked as it was at first.
    const ArrayObject* array = asArray(collection);
    const ValueList items = array ? ValueList() : enumerate(collection);

    // The length is read again before each turn: if the body appends to an array of 2 during the
    // first turn, index 2 is visited as well.
    for (int i = 0; i < (array ? array->Length() : std::ssize(items)) && !context.IsForceStop(); ++i) {
        context.step();
        Value item = array ? Value(i) : items[i];
        if (m_isDeclared && m_variable.hasSlot()) m_variable.declare(context, std::move(item));
        else context.Srm().SetGlobalVariable(m_variable.name(), item);
        if (const Signal signal = m_body.run(context); endsLoop(signal)) return leavingLoop(signal);
    }
    return Signal::None;
}

Signal ImportNode::run(ScriptContext& context) const {
    ScriptRunningMachine& srm = context.Srm();
    if (m_what == What::File) {
        // Importing a file does not depend on the work mode tested below. The other two kinds do
        // nothing without it, and raise no error.
        srm.ImportCodeFile(m_path, context.canWait);
    } else if (srm.Allows(MachineWorkMode::AllowImportTypeInScript)) {
        if (m_what == What::Namespace) srm.Interop().ImportNamespace(m_path);
        else srm.Interop().GetTypeFromAssembly(m_path, m_typeName);
    }
    return Signal::None;
}

}  // namespace script
