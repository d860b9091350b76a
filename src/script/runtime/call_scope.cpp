#include "script/runtime/call_scope.h"

#include <memory>

#include <fmt/core.h>

#include "script/runtime/evaluators/program.h"

namespace script {
namespace {

std::size_t bytesFor(std::size_t slots) { return sizeof(CallScope) + slots * sizeof(Value); }

std::string GetFunctionNameAndFile(const AbstractFunctionObject* function) {
    if (!function) return "__entry__(unknown)";
    const auto* scripted = dynamic_cast<const FunctionObject*>(function);
    const FunctionCode* code = scripted ? scripted->code() : nullptr;
    if (!code) return function->FunName + "(unknown)";
    return fmt::format("{}({})", code->name.empty() ? "<anonymous>" : function->FunName, code->filename);
}

}  // namespace

int ScopeLayout::declare(const Name& name) {
    if (const int slot = slotOf(name); slot != kNoSlot) return slot;
    m_slots.add(name, static_cast<std::int64_t>(m_size));
    m_nameBits |= bitOf(name);
    return static_cast<int>(m_size++);
}

int ScopeLayout::search(const Name& name) const {
    const Value* slot = m_slots.find(name);
    return slot ? static_cast<int>(slot->int64()) : kNoSlot;
}

Ref<CallScope> CallScope::create(const ScopeLayout& layout, const Value& thisObject,
                                 AbstractFunctionObject* function) {
    return Ref<CallScope>::adopt(::new (heap::allocate(bytesFor(layout.size())))
                                     CallScope(layout, thisObject, function, layout.program()));
}

Ref<CallScope> CallScope::createFor(const ScopeLayout& layout, const Value& thisObject,
                                    AbstractFunctionObject& function) {
    return Ref<CallScope>::adopt(::new (heap::allocate(bytesFor(layout.size())))
                                     CallScope(layout, thisObject, &function, nullptr));
}

CallScope::CallScope(const ScopeLayout& layout, const Value& thisObject, AbstractFunctionObject* function,
                     Program* program)
    : ThisObject(thisObject),
      CurrentFunction(function),
      Outer(function ? function->OuterCallScope.get() : nullptr),
      m_layout(layout),
      m_size(layout.size()),
      m_program(program) {
    std::uninitialized_fill_n(slots(), m_size, Value::unset());
}

CallScope::~CallScope() { std::destroy_n(slots(), m_size); }

const FunctionCode* CallScope::codeToKeepFor() const {
    if (!heap::detail::kKeepsFreedBlocks || m_program || !CurrentFunction) return nullptr;
    if (CurrentFunction->role() != ObjectValue::Role::ScriptFunction) return nullptr;
    const FunctionCode* code = static_cast<const FunctionObject&>(*CurrentFunction).code();
    if (!code || &code->layout != &m_layout) return nullptr;
    return code->spareScopes < FunctionCode::kMostSpareScopes ? code : nullptr;
}

void CallScope::operator delete(CallScope* scope, std::destroying_delete_t) {
    // A scope that a closure kept goes back to its function, as one that nothing kept does at the end of
    // its call. Its function keeps the code alive until it is let go of, last.
    if (const FunctionCode* code = scope->codeToKeepFor()) {
        scope->revive();
        Ref<CallScope> kept = Ref<CallScope>::adopt(scope);
        const Ref<AbstractFunctionObject> function = kept->vacate();
        // Letting go of what it held may have given the function other scopes meanwhile. Its outer scope is
        // let go of once it is in the list, which whatever that frees may then add to.
        const Ref<CallScope> outer = std::move(kept->Outer);
        if (code->spareScopes < FunctionCode::kMostSpareScopes) {
            kept->Outer = std::move(code->spareScope);
            code->spareScope = std::move(kept);
            ++code->spareScopes;
        }
        return;
    }
    const std::size_t bytes = bytesFor(scope->m_size);
    scope->~CallScope();
    heap::deallocate(scope, bytes);
}

std::string CallScope::ToString() const {
    return fmt::format("at {} ({}:{})", GetFunctionNameAndFile(CurrentFunction.get()), Position.line,
                       Position.charIndex);
}

void CallScope::trace(Tracer& tracer) {
    tracer(ThisObject);
    tracer(CurrentFunction);
    tracer(Outer);
    for (Value& variable : variables()) tracer(variable);
}

}  // namespace script
