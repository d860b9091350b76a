// Lowering: statements.
#include "base/unicode.h"
#include "script/lang/literals.h"
#include "script/runtime/evaluators/exit_nodes.h"
#include "script/runtime/evaluators/lowerer.h"
#include "script/runtime/evaluators/statement_nodes.h"

namespace script {

using enum TokenType;

const Node& Lowerer::statement(const SyntaxNode& syntax, Result result) {
    return guarded(syntax, [&]() -> const Node& { return plainStatement(syntax, result); });
}

const Node& Lowerer::plainStatement(const SyntaxNode& syntax, Result result) {
    switch (syntax.type) {
        case INVALID:
        case BLOCK: return block(syntax.children, result);
        case DECLARATION: return block(SyntaxNodes(syntax.children).subspan(1), result);
        case IF_STATEMENT: return ifStatement(syntax, result);
        case SWITCH: return switchStatement(syntax);
        case FOR_STATEMENT: return forStatement(syntax);
        case FOREACH_STATEMENT: return foreachStatement(syntax);
        case BREAK: return m_program.add<SignalNode>(Signal::Break);
        case CONTINUE: return m_program.add<SignalNode>(Signal::Continue);
        case RETURN:
            return m_program.add<ResultNode>(optionalExpression(syntax.optionalChild(0)), Signal::Return);
        case TRY_CATCH_TRHOW: return m_program.add<ThrowNode>(expression(syntax.child(0)), syntax.position);
        case TRY_CATCH: return tryStatement(syntax, result);
        case IMPORT: return importStatement(syntax);
        case TEMPLATE_DEFINE: return templateDefinition(syntax);
        default: break;
    }
    const Node& node = plainExpression(syntax);
    return result == Result::Kept ? m_program.add<ResultNode>(node, Signal::None) : node;
}

const Node& Lowerer::block(SyntaxNodes statements, Result result) {
    Nodes nodes;
    for (const SyntaxNode* const& syntax : statements) {
        nodes.push_back(&statement(*syntax, &syntax == &statements.back() ? result : Result::Dropped));
    }
    return nodes.size() == 1 ? *nodes.front() : m_program.add<BlockNode>(std::move(nodes));
}

const Node& Lowerer::ifStatement(const SyntaxNode& syntax, Result result) {
    const SyntaxNode* otherwise = syntax.optionalChild(2);
    return m_program.add<IfStatementNode>(
        expression(syntax.child(0)), statement(syntax.child(1), result),
        otherwise ? &statement(*otherwise, result) : nullptr,
        result == Result::Kept ? &m_program.add<ResultNode>(constant(false), Signal::None) : nullptr);
}

const Node& Lowerer::switchStatement(const SyntaxNode& syntax) {
    std::vector<SwitchStatementNode::Item> items;
    for (const SyntaxNode* item : SyntaxNodes(syntax.children).subspan(1)) {
        const bool isLabel = item->type == SWITCH_CASE || item->type == SWITCH_CASE_ELSE;
        items.push_back(
            {item->type, isLabel ? &optionalExpression(item->optionalChild(0)) : &statement(*item)});
    }
    return m_program.add<SwitchStatementNode>(expression(syntax.child(0)), std::move(items));
}

const Node& Lowerer::forStatement(const SyntaxNode& syntax) {
    const SyntaxNode* condition = syntax.child(1).optionalChild(0);
    const SyntaxNodes steps = syntax.child(2).children;
    return ForStatementNode::add(m_program, ForStatementNode::Parts{
                                                .start = block(syntax.child(0).children),
                                                .condition = condition ? &expression(*condition) : nullptr,
                                                .step = steps.empty() ? nullptr : &block(steps),
                                                .body = block(syntax.child(3).children),
                                                .position = syntax.position,
                                            });
}

const Node& Lowerer::foreachStatement(const SyntaxNode& syntax) {
    const Name name = syntax.child(0).text;
    const bool isDeclared = syntax.optionalChild(3) != nullptr;
    return m_program.add<ForEachStatementNode>(isDeclared ? declaredVariable(name) : variable(name),
                                               isDeclared, expression(syntax.child(1)),
                                               statement(syntax.child(2)));
}

const Node& Lowerer::tryStatement(const SyntaxNode& syntax, Result result) {
    const Node& body = statement(syntax.child(0), result);
    if (const SyntaxNode* cleanup = syntax.child(2).optionalChild(0)) {
        return m_program.add<TryFinallyNode>(body, statement(*cleanup, result));
    }
    const SyntaxNode& handler = syntax.child(1);
    const SyntaxNode* name = handler.optionalChild(1);
    return m_program.add<TryCatchNode>(body, name ? &declaredVariable(name->text) : nullptr,
                                       statement(handler.child(0), result));
}

const Node& Lowerer::importStatement(const SyntaxNode& syntax) {
    using What = ImportNode::What;
    const SyntaxNode& last = *syntax.children.back();
    if (last.type == STRING_LITERATE)
        return m_program.add<ImportNode>(What::File, Unicode::toUtf8(unquoted(last.text)));

    std::string path;
    for (const SyntaxNode* part : syntax.children) {
        if (part != &last) path += Unicode::toUtf8(part->text);
    }
    if (path.ends_with('.')) path.pop_back();
    return m_program.add<ImportNode>(last.type == MUL ? What::Namespace : What::Type, path,
                                     Unicode::toUtf8(last.text));
}

}  // namespace script
