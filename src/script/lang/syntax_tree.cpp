/*
 * Dumps a tree depth first, each parent before its children, indented by two dashes a level; a
 * null node gives an empty string.
 */
#include "script/lang/syntax_tree.h"

#include <fmt/core.h>

#include "base/unicode.h"

namespace script {

std::string CompiledScript::Walk(const SyntaxNode* node, int depth) {
    if (!node) return {};
    std::string dump = fmt::format("{} {}<{}> {}\n", std::string(2 * depth, '-'), Unicode::toUtf8(node->text),
                                   static_cast<int>(node->type), node->position.line);
    for (const SyntaxNode* child : node->children) dump += Walk(child, depth + 1);
    return dump;
}

}  // namespace script
