/*
 * Evaluates expressions while reading them, by precedence climbing. Expr joins operands with
 * operators, Primary reads one operand, and namedValue decides what a name means, which may run a
 * whole script function. Expr and Primary start with m_lastToken on their first token and leave it
 * on the first one that is not theirs.
 */
#include "base/scoped.h"
#include "turn/basic/interpreter.h"

namespace SBASIC {
namespace {

constexpr int kNoOperator = -1;
constexpr int kDeepestNesting = 500;  // of brackets, operators and calls together

// A higher number binds tighter. A token that is no operator gives -1, below any minimum passed to
// Expr, and so ends its loop.
int precedenceOf(Token token) {
    switch (token) {
        case Token::Or:
        case Token::And: return 0;
        case Token::Equal:
        case Token::NotEqual:
        case Token::Less:
        case Token::More:
        case Token::LessEqual:
        case Token::MoreEqual: return 1;
        case Token::Plus:
        case Token::Minus: return 2;
        case Token::Asterisk:
        case Token::Slash: return 3;
        case Token::Caret: return 4;
        default: return kNoOperator;
    }
}

}  // namespace

Value SBasic::Expr(int minPrecedence) {
    const ScopedValue deeper(m_nesting, m_nesting + 1);
    // Resolved here because ToString, SetVar and the built-ins read Real directly and would miss
    // an object's current value.
    Value left = Primary().resolved();
    while (precedenceOf(m_lastToken) >= minPrecedence) {
        const Token op = m_lastToken;
        GetNextToken();
        // Both sides are evaluated, also for AND and OR. In 2 * 3 + 4 the inner Expr(3) stops at
        // the plus, so 6 is formed before 4 is added.
        left = left.BinOp(Expr(precedenceOf(op)), op);  // equals group to the right: 8 - 3 - 2 is 7
    }
    return left;
}

Value SBasic::Primary() {
    const ScopedValue deeper(m_nesting, m_nesting + 1);
    if (m_nesting > kDeepestNesting) Error("The script nests too deeply");

    const Token token = m_lastToken;
    if (token == Token::Identifier) return namedValue(takeName());
    if (token == Token::Plus || token == Token::Minus || token == Token::Not) {
        GetNextToken();
        // Signs and NOT bind tighter than a binary operator: -2 ^ 2 is 4.
        return Primary().UnaryOp(token);
    }
    if (token == Token::LParen) {
        GetNextToken();
        Value inside = Expr();
        take(Token::RParen);
        return inside;
    }
    if (token != Token::Value) Error("Unexpexted token in primary!");
    Value literal = m_lex.Literal;
    GetNextToken();
    return literal;
}

// Variables come before functions. Once a function has assigned its result, its own name therefore
// reads that result and no longer calls it.
Value SBasic::namedValue(const std::string& name) {
    if (const Value* local = frame().vars.find(name)) return *local;
    if (const Value* global = m_frames.front().vars.find(name)) return *global;
    if (m_sysfuncs.contains(name)) {
        Arguments arguments;
        readArguments([&](Value argument) { arguments.push_back(std::move(argument)); });
        return m_sysfuncs.at(name)(arguments);
    }
    if (HasBasicFunction(name)) return CallBasicFunction(name);
    if (m_externalfuncs.contains(name)) return CallExternalFunction(name);

    const std::shared_ptr<ObjectAgent> object = objectOf(name);
    if (!object) Error("Undeclared variable " + name);
    Value reference;
    reference.cb = [object, name] { return object->GetValue(name); };
    return reference;
}

// Starts on the opening bracket and ends on the token after the closing one. For () accept is not
// called.
void SBasic::readArguments(const std::function<void(Value)>& accept) {
    Match(Token::LParen);
    while (GetNextToken() != Token::RParen) {
        accept(Expr());
        if (m_lastToken != Token::Comma) break;
    }
    GetNextToken();
}

// The arguments of both kinds of call are evaluated in the new frame, so the caller's own variables are
// hidden.

Value SBasic::CallBasicFunction(const std::string& name) {
    const ScopedValue deeper(m_nesting, m_nesting + 1);
    if (m_nesting > kDeepestNesting) Error("The script nests too deeply");

    const FunctionEntry& function = m_userfuncs.at(name);
    m_frames.emplace_back();
    auto parameter = function.argNames.begin();
    readArguments([&](Value argument) {
        if (parameter == function.argNames.end()) Error("Too many arguments for " + name);
        // In f(g(1)) the frame of g is gone by now, so frame() is that of f. Parameters without an
        // argument stay unset.
        frame().vars.set(*parameter++, std::move(argument));
    });
    Log("call " + name + " [" + function.entryMark.ToString() + "]");

    // Marks the token after the closing bracket, which is already read. Reading it again after the
    // body restores the lookahead together with the lexer's Identifier and Literal.
    const Marker returnMark = m_lex.TokenMarker;
    const Marker callingLine = m_lineMarker;
    runBody(function.entryMark);
    Value returnValue = frame().vars.valueOr(name);
    Log((frame().leftByExit ? "exit from " : "return from ") + name + " to [" + returnMark.ToString() + "]");

    m_frames.pop_back();
    // The body has moved this marker, but errors and a FOR on the calling line still need it.
    m_lineMarker = callingLine;
    jumpTo(returnMark);
    GetNextToken();
    return returnValue;
}

Value SBasic::CallExternalFunction(const std::string& name) {
    m_frames.emplace_back();
    Arguments arguments;
    readArguments([&](Value argument) { arguments.push_back(std::move(argument)); });
    Log("call external " + name);
    Value result = m_externalfuncs.at(name)(arguments);
    m_frames.pop_back();
    return result;
}

}  // namespace SBASIC
