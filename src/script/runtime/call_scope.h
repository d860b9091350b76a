// One run of a function's body, or of a tag's: its `this` and its variables.
#pragma once

#include <cstdint>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "script/lang/token.h"
#include "script/runtime/values/functions.h"

namespace script {

inline constexpr int kNoSlot = -1;

/// Where a name that is looked up as the script runs was found last time: in which layout, and at which slot.
struct SlotMemo {
    std::uint64_t layout = 0;  // none
    int slot = kNoSlot;
};

/// The slots of the variables that one body may declare.
class ScopeLayout {
public:
    explicit ScopeLayout(Program* program = nullptr) : m_program(program), m_serial(++s_lastSerial) {}

    int declare(const Name& name);
    int slotOf(const Name& name) const { return (m_nameBits & bitOf(name)) != 0 ? search(name) : kNoSlot; }
    /// The same, for a layout that is complete. The memo spares the search when it is asked about the same
    /// layout again.
    int slotOf(const Name& name, SlotMemo& memo) const {
        if ((m_nameBits & bitOf(name)) == 0) return kNoSlot;
        if (memo.layout != m_serial) memo = {m_serial, search(name)};
        return memo.slot;
    }
    std::size_t size() const { return m_size; }
    /// Owns this layout.
    Program* program() const { return m_program; }

private:
    static std::uint64_t bitOf(const Name& name) { return std::uint64_t{1} << name.hash() % 64; }
    int search(const Name& name) const;

    /// Tells layouts apart, also one that takes the memory of another that is gone.
    static inline std::uint64_t s_lastSerial = 0;

    Program* m_program;
    std::uint64_t m_serial;
    Members m_slots;
    std::size_t m_size = 0;
    std::uint64_t m_nameBits = 0;  // turns most other names away without a search
};

/// A `var` is not hoisted: its slot is unset until the declaration has run, and till then the name means
/// whatever it means further out.
class CallScope final : public Container {
public:
    /// Without a function, it is the scope at the bottom of every call stack. The scope keeps the program
    /// that owns the layout.
    static Ref<CallScope> create(const ScopeLayout& layout, const Value& thisObject,
                                 AbstractFunctionObject* function);
    /// A call's scope, whose function keeps the program that owns the layout for as long as the scope is
    /// in use.
    static Ref<CallScope> createFor(const ScopeLayout& layout, const Value& thisObject,
                                    AbstractFunctionObject& function);
    ~CallScope() override;
    static void operator delete(CallScope* scope, std::destroying_delete_t);

    Value* slots() { return reinterpret_cast<Value*>(this + 1); }
    std::span<Value> variables() { return {slots(), m_size}; }
    /// The variable, if it has been declared in this very scope.
    Value* find(const Name& name, SlotMemo& memo) {
        const int slot = m_layout.slotOf(name, memo);
        return slot == kNoSlot || slots()[slot].isUnset() ? nullptr : &slots()[slot];
    }

    /// Lets go of all it holds, so that a later call of the same function can run in it; all but the
    /// function, which it hands to the caller to let go of last.
    Ref<AbstractFunctionObject> vacate() {
        // Each place is left as a fresh one is made, without the swap and the test of an assignment.
        for (Value& variable : variables()) {
            if (variable.isUnset()) continue;
            std::destroy_at(&variable);
            std::construct_at(&variable, Value::unset());
        }
        std::destroy_at(&ThisObject);
        std::construct_at(&ThisObject);
        Position = {};
        return std::move(CurrentFunction);
    }
    /// Takes up a scope that `vacate` left, for a call of the function.
    void occupy(const Value& thisObject, AbstractFunctionObject& function) {
        // A vacant scope holds nothing: its `this`, function and outer scope are all null.
        std::construct_at(&ThisObject, thisObject);
        std::construct_at(&CurrentFunction, &function);
        if (CallScope* outer = function.OuterCallScope.get()) std::construct_at(&Outer, outer);
    }

    /// The scope's line in the text of an error.
    std::string ToString() const;
    void trace(Tracer& tracer) override;

    Value ThisObject;
    Ref<AbstractFunctionObject> CurrentFunction;
    Ref<CallScope> Outer;     // where names are looked up next; after the last come the globals
    SourcePosition Position;  // of the call it is making, or of the error last raised in it

private:
    CallScope(const ScopeLayout& layout, const Value& thisObject, AbstractFunctionObject* function,
              Program* program);
    /// The code of the function whose call this scope was made for, if the scope can be kept for its next
    /// call now that nothing holds it.
    const FunctionCode* codeToKeepFor() const;

    const ScopeLayout& m_layout;
    std::size_t m_size;      // of the layout, which may be gone before the scope when a cycle is cut
    Ref<Program> m_program;  // where the function does not keep it
};

}  // namespace script
