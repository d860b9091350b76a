// The syntax tree of a script, and the records of what each function body declares.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "script/lang/diagnostics.h"
#include "script/lang/token.h"

namespace script {

struct FunctionInfo;
struct VariableInfo;

struct SyntaxNode {
    TokenType type = TokenType::INVALID;
    /// The token as written; for a node that no token stands for, the name of its type.
    std::u16string text;
    /// Of the node's token, or else of the first token of its construct.
    SourcePosition position;
    std::vector<const SyntaxNode*> children;
    /// The value of a folded literal, or the record of a declaration.
    std::variant<std::monostate, double, std::u16string, const FunctionInfo*, const VariableInfo*> payload;
    int height = 1;

    const SyntaxNode& child(std::size_t index) const { return *children.at(index); }
    const SyntaxNode* optionalChild(std::size_t index) const {
        return index < children.size() ? children[index] : nullptr;
    }
    const FunctionInfo& function() const { return *std::get<const FunctionInfo*>(payload); }
    const VariableInfo& variable() const { return *std::get<const VariableInfo*>(payload); }
};

enum class MemberScopeModifier { Public, Internal, Protected, Private };

/// What one function body, or the top level of a script, declares. Blocks open no scope.
struct StaticFunctionScope {
    std::vector<const FunctionInfo*> Functions;  // all but the lambdas whose body is an expression
    std::vector<const VariableInfo*> Variables;
};

struct FunctionInfo {
    std::u16string Name;
    std::vector<std::u16string> Args;
    bool IsAnonymous = false;
    bool IsInner = false;  // named, and declared inside another function
    MemberScopeModifier ScopeModifier = MemberScopeModifier::Public;
    SourcePosition Position;
    std::string Filename;
    const SyntaxNode* BodyTree = nullptr;  // a BLOCK, a RETURN over an expression, or what was left of either
    /// None for an expression body. A body without its opening brace has that of the body closed before it.
    const StaticFunctionScope* InnerScope = nullptr;
    const StaticFunctionScope* OuterScope = nullptr;
};

struct VariableInfo {
    std::u16string Name;
    SourcePosition Position;
    const SyntaxNode* InitialValueTree = nullptr;

    bool HasInitialValue() const { return InitialValueTree != nullptr; }
};

/// Owns the pieces of a tree side by side, so that freeing a deep tree does not recurse.
struct SyntaxStorage {
    std::deque<SyntaxNode> nodes;
    std::deque<FunctionInfo> functions;
    std::deque<VariableInfo> variables;
    std::deque<StaticFunctionScope> scopes;
};

/// The result of a parse. It belongs to no engine and may be run any number of times.
struct CompiledScript {
    const SyntaxNode* RootNode = nullptr;  // none for a script without statements
    const StaticFunctionScope* RootScope = nullptr;
    std::vector<Diagnostic> CompilingErrors;
    std::vector<Diagnostic> Warnings;  // where the script ends before its text does
    std::unique_ptr<SyntaxStorage> storage;

    const std::vector<const FunctionInfo*>& DeclaredFunctions() const { return RootScope->Functions; }
    const std::vector<const VariableInfo*>& DeclaredVariables() const { return RootScope->Variables; }

    /// A dump of a tree, one line a node.
    static std::string Walk(const SyntaxNode* node, int depth = 0);
};

}  // namespace script
