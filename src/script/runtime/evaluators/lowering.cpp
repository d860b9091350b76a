// Lowering: the entry points, and the constructs that have a scope of their own.
#include "script/runtime/evaluators/lowering.h"

#include "base/scoped.h"
#include "base/unicode.h"
#include "script/runtime/evaluators/exit_nodes.h"
#include "script/runtime/evaluators/lowerer.h"
#include "script/runtime/evaluators/statement_nodes.h"

namespace script {
namespace {

constexpr int kLevelsBetweenStackGuards = 64;
constexpr std::size_t kFirstTagItem = 2;

const Name kEval = "eval";

const Node* returnedAlone(const Node& body) {
    const Node* statement = &body;
    if (const auto* block = dynamic_cast<const BlockNode*>(&body)) {
        if (block->statements().size() != 1) return nullptr;
        statement = block->statements().front();
    }
    const auto* result = dynamic_cast<const ResultNode*>(statement);
    return result ? result->returned() : nullptr;
}

}  // namespace

LoweredScript lowerScript(const CompiledScript& script) {
    const SyntaxNode nothing;
    LoweredScript lowered{make<Program>()};
    Lowerer lowerer(*lowered.program);
    lowered.functions = lowerer.namedFunctions(*script.RootScope);
    lowered.root = &lowerer.statement(script.RootNode ? *script.RootNode : nothing, Lowerer::Result::Kept);
    lowered.program->seal();
    return lowered;
}

LoweredScript lowerExpression(const CompiledScript& expression) {
    LoweredScript lowered{make<Program>()};
    lowered.root = &Lowerer(*lowered.program).expression(*expression.RootNode);
    lowered.program->seal();
    return lowered;
}

Value constantOf(const SyntaxNode& literal) {
    const SyntaxNode& folded = literal.child(0);
    if (const auto* number = std::get_if<double>(&folded.payload)) return *number;
    if (const auto* text = std::get_if<std::u16string>(&folded.payload)) return Value(Name(*text));
    switch (folded.type) {
        case TokenType::LIT_TRUE: return true;
        case TokenType::LIT_FALSE: return false;
        case TokenType::LIT_NAN: return Value::nan();
        default: return {};
    }
}

const Node& Lowerer::guarded(const SyntaxNode& syntax, const std::function<const Node&()>& lower) {
    checkStack();
    const ScopedValue deeper(m_depth, m_depth + 1);
    const Node& node = lower();
    const bool needsGuard = m_depth % kLevelsBetweenStackGuards == 0 && syntax.height > 1;
    return needsGuard ? m_program.add<StackGuardNode>(node) : node;
}

const VariableNode& Lowerer::variable(const Name& name) {
    auto& node = m_program.add<VariableNode>(name);
    if (m_body) {
        m_body->variables.push_back(&node);
        if (name == KEY___ARGS__ || name == kEval) m_body->seesArguments = true;
    }
    return node;
}

const VariableNode& Lowerer::declaredVariable(const Name& name) {
    if (m_body) m_body->layout.declare(name);
    return variable(name);
}

const Node& Lowerer::constant(Value value) { return m_program.add<ConstantNode>(std::move(value)); }

std::vector<const FunctionCode*> Lowerer::namedFunctions(const StaticFunctionScope& scope) {
    std::vector<const FunctionCode*> functions;
    for (const FunctionInfo* info : scope.Functions) {
        if (!info->IsAnonymous) functions.push_back(&function(*info));
    }
    return functions;
}

const FunctionCode& Lowerer::function(const FunctionInfo& info) {
    checkStack();
    FunctionCode& code = m_program.addFunction();
    if (!info.IsAnonymous) code.name = Unicode::toUtf8(info.Name);
    code.filename = info.Filename;
    code.isInner = info.IsInner;
    for (const std::u16string& parameter : info.Args)
        code.parameterSlots.push_back(code.layout.declare(parameter));
    code.parametersFirst = code.layout.size() == code.parameterSlots.size();
    if (info.InnerScope) {
        for (const FunctionCode* inner : namedFunctions(*info.InnerScope)) {
            code.innerFunctions.emplace_back(code.layout.declare(inner->name), inner);
        }
    }

    Body body{code.layout};
    const ScopedValue inside(m_body, &body);
    code.body = &statement(*info.BodyTree);
    code.returned = returnedAlone(*code.body);
    if (body.seesArguments) code.argumentsSlot = code.layout.declare(KEY___ARGS__);
    code.bindsInPlace = code.innerFunctions.empty() && code.argumentsSlot == kNoSlot;
    for (VariableNode* node : body.variables) node->resolveIn(code.layout);
    return code;
}

TagCode Lowerer::tag(const SyntaxNode& syntax, const std::vector<Name>* templateParameters) {
    TagCode code{
        Unicode::toUtf8(syntax.child(0).child(0).text), syntax.position, {}, ScopeLayout(&m_program), {}};

    // A template's attributes are evaluated wherever it is used.
    const ScopedValue where(m_body, templateParameters ? nullptr : m_body);
    for (const SyntaxNode* attribute : syntax.child(1).children) {
        if (attribute->type != TokenType::TAG_ATTR) continue;
        code.attributes.push_back({attribute->child(0).text, &expression(attribute->child(1))});
    }

    Body body{code.layout};
    const ScopedValue inside(m_body, &body);
    if (templateParameters) {
        for (const Name& parameter : *templateParameters) code.layout.declare(parameter);
    }
    for (const SyntaxNode* item : std::span(syntax.children).subspan(kFirstTagItem)) {
        code.body.push_back({&statement(*item), item->type == TokenType::TAG});
    }
    for (VariableNode* node : body.variables) node->resolveIn(code.layout);
    return code;
}

const Node& Lowerer::templateDefinition(const SyntaxNode& syntax) {
    const SyntaxNode& pattern = syntax.child(2);
    if (pattern.type != TokenType::TAG) return constant({});

    std::vector<Name> parameters;
    for (const SyntaxNode* parameter : syntax.child(1).children) parameters.emplace_back(parameter->text);
    return m_program.add<TemplateDefineNode>(Unicode::toUtf8(syntax.child(0).text), parameters,
                                             tag(pattern, &parameters), syntax.position);
}

}  // namespace script
