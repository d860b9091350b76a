// The evaluators of calls and of `new`.
#pragma once

#include <string>

#include "script/runtime/evaluators/node.h"
#include "script/runtime/evaluators/variable_nodes.h"

namespace script {

/// What every call does once it has found its callee.
class CallSite {
public:
    CallSite(Nodes arguments, std::string calleeText, SourcePosition position)
        : m_arguments(std::move(arguments)), m_calleeText(std::move(calleeText)), m_position(position) {}

    /// Whatever fails inside a call leaves it as a script error that `try` can catch.
    Value call(ScriptContext& context, const Value& owner, const Value& callee) const;
    /// The same, for a function whose call binds its arguments in place.
    Value callInPlace(ScriptContext& context, const Value& owner, FunctionObject& function) const;
    /// The same, for the Array prototype's `push` on an array, which is appended to here.
    Value pushOnto(ScriptContext& context, ArrayObject& array) const;

    const Nodes& arguments() const { return m_arguments; }
    const std::string& calleeText() const { return m_calleeText; }
    [[noreturn]] void fail(ScriptContext& context, const std::string& message) const;

private:
    [[noreturn, gnu::cold]] void failNotFunction(ScriptContext& context, const Value& callee) const;
    [[noreturn, gnu::cold]] void failInside(ScriptContext& context, const std::exception& failure) const;

    Nodes m_arguments;
    std::string m_calleeText;
    SourcePosition m_position;
};

/// A call of a plain name hands on the caller's `this`.
class NamedCallNode final : public Node {
public:
    NamedCallNode(const VariableNode& callee, CallSite site) : m_callee(callee), m_site(std::move(site)) {}

private:
    Value eval(ScriptContext& context) const override;

    const VariableNode& m_callee;
    CallSite m_site;
};

class IndexAccessNode;
class PropertyAccessNode;

/// A call of anything else. If that is a member, its owner becomes `this`.
class FunctionCallNode final : public Node {
public:
    FunctionCallNode(const Node& callee, CallSite site);

private:
    Value eval(ScriptContext& context) const override;
    Value callNonMember(ScriptContext& context) const;
    Value callAt(ScriptContext& context, const Place& place) const;
    std::optional<Value> callHostMethod(ScriptContext& context, const Place& method) const;
    [[noreturn]] void failNoMethod(ScriptContext& context, const Value& owner, const Name& name) const;

    const Node& m_callee;
    const PropertyAccessNode* m_member;  // if the callee is one
    const IndexAccessNode* m_element;    // if the callee is one
    bool m_calleeIsCall;                 // whose result is a plain value, never a member to call on
    CallSite m_site;
};

class CreateObjectNode final : public Node {
public:
    /// The site's callee text is the name of the type.
    CreateObjectNode(const Node& constructor, CallSite site)
        : m_constructor(constructor), m_site(std::move(site)) {}

private:
    Value eval(ScriptContext& context) const override;
    Ref<AbstractFunctionObject> findConstructor(ScriptContext& context) const;

    const Node& m_constructor;
    CallSite m_site;
};

/// "new Point(1, 2) { color: 3 }": the literal is evaluated first, and copied onto the new object last.
class CombineObjectNode final : public Node {
public:
    CombineObjectNode(const Node& creation, const Node& literal) : m_creation(creation), m_literal(literal) {}

private:
    Value eval(ScriptContext& context) const override;

    const Node& m_creation;
    const Node& m_literal;
};

}  // namespace script
