// The walk behind lowering.h, spread over lowering.cpp, lower_statements.cpp and lower_expressions.cpp.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "script/lang/syntax_tree.h"
#include "script/runtime/evaluators/access_nodes.h"
#include "script/runtime/evaluators/call_nodes.h"
#include "script/runtime/evaluators/program.h"
#include "script/runtime/evaluators/tag_nodes.h"

namespace script {

class Lowerer {
public:
    /// The statement that ends a script gives the script its value.
    enum class Result { Dropped, Kept };

    explicit Lowerer(Program& program) : m_program(program) {}

    const Node& statement(const SyntaxNode& syntax, Result result = Result::Dropped);
    const Node& expression(const SyntaxNode& syntax);
    std::vector<const FunctionCode*> namedFunctions(const StaticFunctionScope& scope);

private:
    using SyntaxNodes = std::span<const SyntaxNode* const>;

    /// A function's or a tag's body while it is being lowered.
    struct Body {
        ScopeLayout& layout;
        std::vector<VariableNode*> variables;
        bool seesArguments = false;
    };

    // lowering.cpp
    const Node& guarded(const SyntaxNode& syntax, const std::function<const Node&()>& lower);
    const VariableNode& variable(const Name& name);
    const VariableNode& declaredVariable(const Name& name);
    const Node& constant(Value value);
    const FunctionCode& function(const FunctionInfo& info);
    TagCode tag(const SyntaxNode& syntax, const std::vector<Name>* templateParameters = nullptr);
    const Node& templateDefinition(const SyntaxNode& syntax);

    // lower_statements.cpp
    const Node& plainStatement(const SyntaxNode& syntax, Result result);
    const Node& block(SyntaxNodes statements, Result result = Result::Dropped);
    const Node& ifStatement(const SyntaxNode& syntax, Result result);
    const Node& switchStatement(const SyntaxNode& syntax);
    const Node& forStatement(const SyntaxNode& syntax);
    const Node& foreachStatement(const SyntaxNode& syntax);
    const Node& tryStatement(const SyntaxNode& syntax, Result result);
    const Node& importStatement(const SyntaxNode& syntax);

    // lower_expressions.cpp
    const Node& plainExpression(const SyntaxNode& syntax);
    const Node& optionalExpression(const SyntaxNode* syntax);
    Nodes expressions(SyntaxNodes syntax);
    const Node& objectLiteral(const SyntaxNode& syntax);
    const Node& declaration(const VariableInfo& info);
    const Node& assignment(const SyntaxNode& target, const SyntaxNode& value);
    const Node& step(const SyntaxNode& syntax);
    OwnerExpression ownerOf(const SyntaxNode& access);
    const Node& deletion(const SyntaxNode& operand);
    const Node& call(const SyntaxNode& syntax);
    const Node& creation(const SyntaxNode& operand, SourcePosition position);
    Nodes argumentsOf(const SyntaxNode* call);

    Program& m_program;
    Body* m_body = nullptr;  // none where names can only be looked up as the script runs
    int m_depth = 0;
    /// Parts of the tree that are lowered already, or stand for something else.
    std::map<const SyntaxNode*, const Node*> m_substitutes;
};

}  // namespace script
