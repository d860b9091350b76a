// The evaluators made from one text. Its functions, templates and running scopes keep it alive.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "script/runtime/call_scope.h"
#include "script/runtime/evaluators/node.h"

namespace script {

/// What a call needs first comes first, together.
struct FunctionCode {
    /// Whether a call may evaluate its arguments straight into the variables of its new scope: where the body
    /// declares no inner functions, and cannot see `__args__`.
    bool bindsInPlace = false;
    bool isInner = false;
    /// Whether the parameters have names of their own, and so the first slots, in their order.
    bool parametersFirst = false;
    int argumentsSlot = kNoSlot;  // only where the body can see `__args__`
    const Node* body = nullptr;
    const Node* returned = nullptr;  // where the body is one `return` and nothing else, what it returns
    std::vector<int> parameterSlots;
    std::vector<std::pair<int, const FunctionCode*>> innerFunctions;  // each with its slot
    std::string name;  // empty for a function expression or lambda
    std::string filename;
    ScopeLayout layout;
    /// Scopes that calls left to nobody else, for the next calls: a recursion needs one for each level that
    /// it goes down at once. Each links to the next through its `Outer`. Declared after the layout, they go
    /// first.
    mutable Ref<CallScope> spareScope;
    mutable int spareScopes = 0;
    /// As many as calls can nest: a recursion makes no scope anew once it has been as deep before.
    static constexpr int kMostSpareScopes = 49;
};

/// Holds its nodes side by side, so that freeing a deep tree does not recurse.
class Program final : public Cell {
public:
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(*m_nodes.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    FunctionCode& addFunction() {
        return m_functions.emplace_back(FunctionCode{.layout = ScopeLayout(this)});
    }

    /// Counts the finished program against the heap's limit: `eval` can make any number of them.
    void seal() { m_charge.emplace(m_nodes.size() * kBytesPerNode); }

private:
    static constexpr std::size_t kBytesPerNode = 128;  // on the generous side

    std::optional<heap::Charge> m_charge;
    std::vector<std::unique_ptr<Node>> m_nodes;
    std::deque<FunctionCode> m_functions;
};

}  // namespace script
