// Turns a syntax tree into evaluators: names are interned, local variables given slots, and the shapes that
// error recovery leaves behind made harmless.
#pragma once

#include <vector>

#include "script/lang/syntax_tree.h"
#include "script/runtime/evaluators/program.h"

namespace script {

/// Does not refer to the syntax tree.
struct LoweredScript {
    Ref<Program> program;
    const Node* root = nullptr;
    std::vector<const FunctionCode*> functions;  // the named ones at the top level
};

/// Running the root leaves the script's value as the context's result.
LoweredScript lowerScript(const CompiledScript& script);
/// The root can be evaluated in any scope.
LoweredScript lowerExpression(const CompiledScript& expression);

/// The value of a literal's CONST_VALUE node.
Value constantOf(const SyntaxNode& literal);

}  // namespace script
