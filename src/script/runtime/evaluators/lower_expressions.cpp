// Lowering: expressions.
#include "base/unicode.h"
#include "script/lang/literals.h"
#include "script/lang/token_classes.h"
#include "script/runtime/evaluators/lowerer.h"
#include "script/runtime/evaluators/lowering.h"
#include "script/runtime/evaluators/operator_nodes.h"
#include "script/runtime/evaluators/statement_nodes.h"

namespace script {

using enum TokenType;

namespace {

constexpr std::u16string_view GLOBAL_VARIABLE_NAME = u"script";

std::string variableNameOf(const SyntaxNode& syntax) {
    return syntax.type == IDENTIFIER ? Unicode::toUtf8(syntax.text) : "";
}

}  // namespace

const Node& Lowerer::expression(const SyntaxNode& syntax) {
    if (const auto found = m_substitutes.find(&syntax); found != m_substitutes.end()) return *found->second;
    return guarded(syntax, [&]() -> const Node& { return plainExpression(syntax); });
}

const Node& Lowerer::plainExpression(const SyntaxNode& syntax) {
    const auto operand = [&](std::size_t index) -> const Node& { return expression(syntax.child(index)); };
    if (grammar::kBinaryOperators.has(syntax.type))
        return addBinaryNode(m_program, syntax.type, operand(0), operand(1));

    switch (syntax.type) {
        case IDENTIFIER:
            if (syntax.text == GLOBAL_VARIABLE_NAME) return m_program.add<GlobalObjectNode>();
            return variable(syntax.text);
        case CONST_VALUE: return constant(constantOf(syntax));
        case THIS: return m_program.add<ThisNode>();
        case ARRAY_LITERAL: return m_program.add<ArrayLiteralNode>(expressions(syntax.children));
        case OBJECT_LITERAL: return objectLiteral(syntax);
        case ANONYMOUS_FUNCTION: return m_program.add<AnonymousFunctionNode>(function(syntax.function()));
        case TAG: return m_program.add<TagNode>(tag(syntax));
        case PROPERTY_ACCESS: return m_program.add<PropertyAccessNode>(ownerOf(syntax), syntax.child(1).text);
        case ARRAY_ACCESS: return m_program.add<IndexAccessNode>(operand(0), operand(1), syntax.position);
        case FUNCTION_CALL: return call(syntax);
        case CREATE: return creation(syntax.child(0), syntax.position);
        case COMBINE_OBJECT: return m_program.add<BlockNode>(expressions(syntax.children));
        case PRE_UNARY:
            if (syntax.child(0).type == NOT) return m_program.add<NotNode>(operand(1));
            return m_program.add<UnaryNode>(syntax.child(0).type, operand(1));
        case TYPEOF: return m_program.add<TypeofNode>(operand(0));
        case CONDITION:
            return m_program.add<ConditionNode>(operand(0), operand(1), operand(2), syntax.position);
        case LOCAL_DECLARE_ASSIGNMENT: return declaration(syntax.variable());
        case ASSIGNMENT: return assignment(syntax.child(0), syntax.child(1));
        case PRE_UNARY_STEP:
        case POST_UNARY_STEP: return step(syntax);
        case DELETE_PROP: return deletion(syntax.child(0));
        default: return constant({});  // a named function, made when its scope is entered; or unreadable text
    }
}

const Node& Lowerer::optionalExpression(const SyntaxNode* syntax) {
    return syntax ? expression(*syntax) : constant({});
}

Nodes Lowerer::expressions(SyntaxNodes syntax) {
    Nodes nodes;
    for (const SyntaxNode* item : syntax) nodes.push_back(&expression(*item));
    return nodes;
}

const Node& Lowerer::objectLiteral(const SyntaxNode& syntax) {
    if (syntax.children.size() % 2 != 0) {
        return m_program.add<FailureNode>(syntax.position, "object literal should be key/value paired.");
    }
    std::vector<NamedNode> pairs;
    for (std::size_t i = 0; i < syntax.children.size(); i += 2) {
        const SyntaxNode& key = syntax.child(i);
        const std::u16string_view name = key.type == STRING_LITERATE ? unquoted(key.text) : key.text;
        pairs.push_back({name, &expression(syntax.child(i + 1))});
    }
    return m_program.add<ObjectLiteralNode>(std::move(pairs));
}

const Node& Lowerer::declaration(const VariableInfo& info) {
    return m_program.add<DeclarationNode>(declaredVariable(info.Name),
                                          optionalExpression(info.InitialValueTree));
}

const Node& Lowerer::assignment(const SyntaxNode& target, const SyntaxNode& value) {
    if (target.type == IDENTIFIER)
        return m_program.add<AssignVariableNode>(variable(target.text), expression(value));

    const Node& place = expression(target);
    m_substitutes[&target] = &place;  // the value of a compound assignment holds the target again
    const auto* member = dynamic_cast<const PropertyAccessNode*>(&place);
    const bool isUpdate = member && value.children.size() == 2 && &value.child(0) == &target;
    const Node* operand = isUpdate ? &expression(value.child(1)) : nullptr;
    if (operand) m_substitutes[&value.child(1)] = operand;
    const VariableNode* fallback = target.type == PROPERTY_ACCESS ? nullptr : &declaredVariable(target.text);
    const Node& general = m_program.add<AssignPlaceNode>(place, expression(value), fallback);
    if (!operand) return general;
    const Node* update = addUpdateMemberNode(m_program, value.type, *member, *operand, general);
    return update ? *update : general;
}

const Node& Lowerer::step(const SyntaxNode& syntax) {
    const SyntaxNode& target = syntax.child(0);
    const Step step{syntax.child(1).type == INCREMENT ? 1.0 : -1.0, syntax.type == PRE_UNARY_STEP,
                    syntax.position};
    if (target.type == IDENTIFIER) return m_program.add<StepVariableNode>(variable(target.text), step);
    return m_program.add<StepPlaceNode>(expression(target), step);
}

OwnerExpression Lowerer::ownerOf(const SyntaxNode& access) {
    return {expression(access.child(0)), variableNameOf(access.child(0)), access.position};
}

/// An element cannot be deleted, and is not even evaluated.
const Node& Lowerer::deletion(const SyntaxNode& operand) {
    if (operand.type == IDENTIFIER) return m_program.add<DeleteGlobalNode>(operand.text);
    if (operand.type != PROPERTY_ACCESS) return constant(false);
    return m_program.add<DeletePropertyNode>(ownerOf(operand), operand.child(1).text);
}

const Node& Lowerer::call(const SyntaxNode& syntax) {
    const SyntaxNode& callee = syntax.child(0);
    CallSite site(argumentsOf(&syntax), Unicode::toUtf8(callee.text), syntax.position);
    if (callee.type == IDENTIFIER)
        return m_program.add<NamedCallNode>(variable(callee.text), std::move(site));
    return m_program.add<FunctionCallNode>(expression(callee), std::move(site));
}

/// `new` takes the first call of its operand: "new Factory(1).make().name" is "(new Factory(1)).make().name".
const Node& Lowerer::creation(const SyntaxNode& operand, SourcePosition position) {
    if (operand.type == COMBINE_OBJECT) {
        const Node& created =
            guarded(operand, [&]() -> const Node& { return creation(operand.child(0), position); });
        return m_program.add<CombineObjectNode>(created, expression(operand.child(1)));
    }

    const SyntaxNode* firstCall = nullptr;
    for (const SyntaxNode* link = &operand; link && !m_substitutes.contains(link);
         link = link->optionalChild(0)) {
        if (link->type == FUNCTION_CALL) firstCall = link;
    }
    const SyntaxNode& constructor = firstCall ? firstCall->child(0) : operand;
    const std::string typeName =
        constructor.type == IDENTIFIER ? Unicode::toUtf8(constructor.text) : "undefined";
    const Node& created = m_program.add<CreateObjectNode>(
        expression(constructor), CallSite(argumentsOf(firstCall), typeName, position));
    if (!firstCall) return created;

    m_substitutes[firstCall] = &created;
    return expression(operand);
}

Nodes Lowerer::argumentsOf(const SyntaxNode* call) {
    const SyntaxNode* list = call ? call->optionalChild(1) : nullptr;
    return list ? expressions(list->children) : Nodes();
}

}  // namespace script
