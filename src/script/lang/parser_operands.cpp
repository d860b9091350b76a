// The rules for operands: names, literals, and the calls, members and indexes that follow them.
#include <fmt/core.h>

#include "script/lang/literals.h"
#include "script/lang/parser.h"
#include "script/lang/token_classes.h"

namespace script {

using namespace grammar;

namespace {

// An operand may be the last thing in its rule, or a call, member, index or brace may go on from
// it, so recovery inside an operand has to stop at the suffixes too.
constexpr TokenSet kAfterOperand = kRuleEnd | kSuffixes;

}  // namespace

// Builds a chain from the left: "a.b(c)[0]" becomes ARRAY_ACCESS over FUNCTION_CALL over
// PROPERTY_ACCESS over "a". The position is read before the first operand is consumed, so each
// node of the chain points at "a".
SyntaxNode* KeloScriptParser::primaryExpression() {
    const SourcePosition start = current().position;
    if (at(LCURLY)) {  // only members may follow an object literal
        Node operand = parse(&KeloScriptParser::object_literal, kAfterOperand);
        while (at(DOT) && peek(1) == IDENTIFIER) operand = suffix(operand, start);
        return operand;
    }
    Node operand = firstOperand();
    while (at(kSuffixes)) operand = suffix(operand, start);
    return operand;
}

SyntaxNode* KeloScriptParser::firstOperand() {
    if (at(kConstants)) return constLiteral();
    // The token after a name decides here. ARROW is not in kNameFollow, so "x => x" goes on to the
    // lambda below, and a name before, say, a number matches no branch and ends in the error.
    if (at(THIS) || (at(IDENTIFIER) && kNameFollow.has(peek(1)))) return leaf(take());
    if (at(LBRACE)) return parse(&KeloScriptParser::array_literal, kAfterOperand);
    if (at(KW_FUNCTION) || (at(IDENTIFIER) && peek(1) == ARROW) || (at(LPAREN) && parenthesisOpensLambda())) {
        return parse(&KeloScriptParser::anonymous_function_define, kAfterOperand);
    }
    // Grouping leaves no node of its own: "(a + b)" returns the PLUS tree, and only the nesting
    // records the parentheses.
    if (!accept(LPAREN)) noViableAlternative();
    Node inner = parse(&KeloScriptParser::expression, {RPAREN});
    match(RPAREN, kAfterOperand);
    return inner;
}

// Looks ahead without consuming anything, so that either rule can still start at the parenthesis.
// "()" and "(a," open a lambda, as does "(a) =>", while "(a) + 1" and "(a => a)" are groupings,
// the latter with a lambda inside.
bool KeloScriptParser::parenthesisOpensLambda() const {
    if (peek(1) == RPAREN) return true;
    if (peek(1) != IDENTIFIER) {
        if (!kExpressionStart.has(peek(1))) noViableAlternative();
        return false;
    }
    if (peek(2) == COMMA || (peek(2) == RPAREN && peek(3) == ARROW)) return true;
    // After "(a)" the grouping is complete, so whatever may follow a name is accepted. After "(a"
    // the expression must still go on, which allows a narrower set.
    if (peek(2) == RPAREN ? !kNameFollow.has(peek(3)) : !kParenthesisFollow.has(peek(2)))
        noViableAlternative();
    return false;
}

SyntaxNode* KeloScriptParser::suffix(Node operand, SourcePosition start) {
    if (at(LCURLY)) {
        return tree(COMBINE_OBJECT, start,
                    {operand, parse(&KeloScriptParser::object_literal, kAfterOperand)});
    }
    if (accept(DOT)) return tree(PROPERTY_ACCESS, start, {operand, leaf(match(IDENTIFIER, kAfterOperand))});
    if (accept(LBRACE)) {
        Node index = parse(&KeloScriptParser::expression, {RBRACE});
        match(RBRACE, kAfterOperand);
        return tree(ARRAY_ACCESS, start, {operand, index});
    }

    // Callers come here only at a token of kSuffixes, so the one left at this point is LPAREN.
    // "f()" gets a single child, and only a call with arguments has an ARGUMENT_LIST as its
    // second.
    take();
    if (accept(RPAREN)) return tree(FUNCTION_CALL, start, {operand});
    if (!at(kExpressionStart)) noViableAlternative();
    Node arguments = tree(ARGUMENT_LIST, current().position);
    // In "f(a,)" the list leaves the last comma, and the match below meets it where it wants the
    // parenthesis. Array literals skip such commas instead.
    expressionList(arguments, {RPAREN});
    match(RPAREN, kAfterOperand);
    return tree(FUNCTION_CALL, start, {operand, arguments});
}

/// Numbers and strings are folded here, so that nothing reads their text again.
SyntaxNode* KeloScriptParser::constLiteral() {
    const Token& token = current();
    Node constant = nullptr;
    if (at(STRING_LITERATE)) {
        constant = blank(CONST_VALUE, token.position);
        constant->payload = ConvertEscapeLiterals(unquoted(token.text));
    } else if (at({NUMBER_LITERATE, HEX_LITERATE, BINARY_LITERATE})) {
        const std::optional<double> number = numberOf(token);
        // A bit pattern too wide for its number is no syntax error: the parse ends, and no error is reported.
        if (!number)
            throw ParseAborted({fmt::format("The number at char {} on line {} is too large.",
                                            token.position.charIndex, token.position.line),
                                token.position});
        constant = blank(CONST_VALUE, token.position);
        constant->payload = *number;
    } else {
        constant = leaf(token);
    }
    // The token is consumed only now, after its text has been read. The outer CONST_VALUE has one
    // child: a folded CONST_VALUE, or a leaf that keeps its type, such as LIT_TRUE.
    return tree(CONST_VALUE, take().position, {constant});
}

/// A comma that no expression follows is left to the caller.
void KeloScriptParser::expressionList(Node parent, const TokenSet& follow) {
    do {
        add(parent, parse(&KeloScriptParser::expression, follow | TokenSet{COMMA}));
    } while (kExpressionStart.has(peek(1)) && accept(COMMA));
}

SyntaxNode* KeloScriptParser::array_literal() {
    Node node = tree(ARRAY_LITERAL, take().position);
    // "[1, 2,,]" has two elements and "[,]" none. Holes are not supported: in "[1,,2]" the commas
    // are skipped, and the 2 then stands where RBRACE is expected.
    if (at(kExpressionStart)) expressionList(node, {RBRACE});
    while (at(COMMA)) take();
    match(RBRACE, kRuleEnd);
    return node;
}

SyntaxNode* KeloScriptParser::object_literal() { return pairsInBraces(&KeloScriptParser::keypair); }

SyntaxNode* KeloScriptParser::jsonObject() { return pairsInBraces(&KeloScriptParser::jsonParse_keypair); }

SyntaxNode* KeloScriptParser::pairsInBraces(Rule pair) {
    constexpr TokenSet kAfterPair{COMMA, RCURLY};
    Node node = tree(OBJECT_LITERAL, match(LCURLY, kKeys | kAfterPair).position);
    if (at(kKeys)) add(node, parse(pair, kAfterPair));
    while (kKeys.has(peek(1)) && accept(COMMA)) add(node, parse(pair, kAfterPair));
    while (at(COMMA)) take();
    match(RCURLY, kRuleEnd);
    return node;
}

/// A quoted key keeps its quotes and is never folded.
SyntaxNode* KeloScriptParser::keypair() {
    Node pair = list();
    add(pair, leaf(take()));
    match(COLON, kExpressionStart);
    return add(pair, parse(&KeloScriptParser::expression, kRuleEnd));
}

// Reports each pair as soon as it is parsed, before the closing brace is seen, so an error further
// on does not take back pairs already handed over. Nested objects go through object_literal: "{a:
// {b: 1}}" reports "a" but not "b".
SyntaxNode* KeloScriptParser::jsonParse_keypair() {
    Node pair = keypair();
    m_pairHandler(pair->child(0), pair->child(1));
    return pair;
}

}  // namespace script
