// The rules for branches, loops and the statements that leave them.
#include "script/lang/parser.h"
#include "script/lang/token_classes.h"

namespace script {

using namespace grammar;

/// A condition stops short of "?:" and "=", which need parentheses of their own.
SyntaxNode* KeloScriptParser::parenthesisedCondition(const TokenSet& follow) {
    match(LPAREN, kUnaryStart);
    // RPAREN as follower lets a broken condition recover at its closing parenthesis, so that the
    // body can still be read.
    Node condition = parse(&KeloScriptParser::conditionalOrExpression, {RPAREN});
    match(RPAREN, follow);
    return condition;
}

SyntaxNode* KeloScriptParser::ifelse() {
    Node node = tree(IF_STATEMENT, take().position);
    add(node, parenthesisedCondition(kEmbeddedStart));
    // ELSE is among the followers, so an error in the first branch does not swallow the second.
    add(node, parse(&KeloScriptParser::embeddedStatement, kRuleEnd | TokenSet{ELSE}));
    // An ELSE is taken at once, so it belongs to the nearest "if". Without one the node simply has
    // no child for that branch.
    if (accept(ELSE)) add(node, parse(&KeloScriptParser::embeddedStatement, kRuleEnd));
    return node;
}

// Tells "for (x in ...)" from "for (;;)" by looking ahead, with the loop keyword as the current
// token. Nothing is consumed, so the rule chosen starts again at the keyword.
bool KeloScriptParser::loopIsForeach() const {
    if (peek(1) != LPAREN) noViableAlternative();

    const TokenType first = peek(2);
    if (first == TYPE) {
        // After a type come a name and then KW_IN, or what can continue a declaration; anything
        // else fails here, before a loop rule is chosen.
        if (peek(3) != IDENTIFIER || !TokenSet{KW_IN, ASSIGNMENT, COMMA, SEMI}.has(peek(4))) {
            noViableAlternative();
        }
        return peek(4) == KW_IN;
    }
    if (first == IDENTIFIER || first == HEX_LITERATE || first == INCREMENT) {
        if (!(kStatementContinuation | TokenSet{KW_IN, COMMA, ARROW}).has(peek(3))) noViableAlternative();
        // In "for (x in items)" peek(2) is x and peek(3) is KW_IN, so the answer is true; in "for
        // (x = 0; ..." peek(3) is ASSIGNMENT and it is false.
        return peek(3) == KW_IN;
    }
    if (first != SEMI && !kStatementExpressionStart.has(first)) noViableAlternative();
    return false;
}

SyntaxNode* KeloScriptParser::forStatement() {
    const SourcePosition start = take().position;
    // Drops the opening parenthesis unchecked; loopIsForeach must have found it there.
    take();

    // Each of the three header parts gets a node even when it is left out, so "for (;;)" still
    // yields init, condition, iterator and body in this order, the first three without children.
    Node init = tree(FOR_INIT, start);
    if (at(TYPE)) add(init, parse(&KeloScriptParser::localVariableDeclaration, {SEMI}));
    else if (at(kStatementExpressionStart))
        add(init, parse(&KeloScriptParser::statementExpressionList, {SEMI}));
    match(SEMI, kUnaryStart | TokenSet{SEMI});

    Node condition = tree(FOR_CONDITION, start);
    if (at(kUnaryStart)) add(condition, parse(&KeloScriptParser::conditionalOrExpression, {SEMI}));
    match(SEMI, kStatementExpressionStart | TokenSet{RPAREN});

    Node iterator = tree(FOR_ITERATOR, start);
    if (at(kStatementExpressionStart))
        add(iterator, parse(&KeloScriptParser::statementExpressionList, {RPAREN}));
    match(RPAREN, kEmbeddedStart);

    Node body = tree(FOR_BODY, start, {parse(&KeloScriptParser::embeddedStatement, kRuleEnd)});
    return tree(FOR_STATEMENT, start, {init, condition, iterator, body});
}

SyntaxNode* KeloScriptParser::foreachStatement() {
    Node node = tree(FOREACH_STATEMENT, take().position);
    // The opening parenthesis again, which loopIsForeach has seen.
    take();
    // The type is read first but added last, so that a loop without one keeps its name, source and
    // body in the same places. For null, add does nothing.
    const SyntaxNode* var = at(TYPE) ? leaf(take()) : nullptr;
    add(node, leaf(match(IDENTIFIER, {KW_IN})));
    match(KW_IN, kExpressionStart);
    add(node, parse(&KeloScriptParser::expression, {RPAREN}));
    match(RPAREN, kEmbeddedStart);
    add(node, parse(&KeloScriptParser::embeddedStatement, kRuleEnd));
    return add(node, var);
}

/// A while loop is a for loop with nothing but a condition.
SyntaxNode* KeloScriptParser::whileStatement() {
    const SourcePosition start = take().position;
    Node condition = tree(FOR_CONDITION, start, {parenthesisedCondition(kEmbeddedStart)});
    Node body = tree(FOR_BODY, start, {parse(&KeloScriptParser::embeddedStatement, kRuleEnd)});
    // Empty init and iterator nodes keep the four places of forStatement, so a reader of the tree
    // needs no case for "while".
    return tree(FOR_STATEMENT, start, {tree(FOR_INIT, start), condition, tree(FOR_ITERATOR, start), body});
}

namespace {
// Holds labels and statements together, so that one loop can read both.
constexpr TokenSet kSwitchItemStart = kStatementStart | TokenSet{KW_CASE, KW_DEFAULT};
}

SyntaxNode* KeloScriptParser::switchStatement() {
    Node node = tree(SWITCH, take().position);
    add(node, parenthesisedCondition({LCURLY}));
    match(LCURLY, kSwitchItemStart | TokenSet{RCURLY});
    // The returned list is dissolved by add. "switch (x) { case 1: a(); default: b(); }" gives the
    // children x, SWITCH_CASE, a(), SWITCH_CASE_ELSE, b().
    if (at(kSwitchItemStart)) add(node, parse(&KeloScriptParser::switchCaseStatementList, {RCURLY}));
    match(RCURLY, kRuleEnd);
    return node;
}

/// Labels and statements stand side by side: nothing groups the statements under their label. An empty body
/// has no list of items at all; the list itself needs one item at least.
SyntaxNode* KeloScriptParser::switchCaseStatementList() {
    // The empty detail leaves a message that ends after the line number. The call in
    // switchStatement tests the same set first and does not get here.
    if (!at(kSwitchItemStart)) throw RecognitionError{};
    Node items = list();
    parseWhile(kSwitchItemStart, &KeloScriptParser::switchCaseCondition, items, {RCURLY});
    return items;
}

SyntaxNode* KeloScriptParser::switchCaseCondition() {
    // Called directly, not through parse: it costs no extra rule depth, and an error it throws is
    // caught by the parse that runs this rule.
    if (at(kStatementStart)) return statement();
    // The reference is still used after the label's expression is read, which holds as long as no
    // rule adds to m_tokens.
    const Token& keyword = take();
    Node label = keyword.type == KW_DEFAULT
                     ? tree(SWITCH_CASE_ELSE, keyword.position)
                     : tree(SWITCH_CASE, keyword.position, {parse(&KeloScriptParser::expression, {COLON})});
    match(COLON, kRuleEnd);
    return label;
}

SyntaxNode* KeloScriptParser::terminalStatement() {
    // Whatever is neither KW_RETURN nor KW_BREAK counts as "continue", so the caller must have
    // checked the token.
    const TokenType type = at(KW_RETURN) ? RETURN : at(KW_BREAK) ? BREAK : CONTINUE;
    Node node = tree(type, take().position);
    // Only "return" may carry a value; "return;" gives a node without children.
    if (type == RETURN && at(kExpressionStart)) add(node, parse(&KeloScriptParser::expression, {SEMI}));
    match(SEMI, kRuleEnd);
    return node;
}

/// Exactly one of "catch" and "finally" follows the block.
SyntaxNode* KeloScriptParser::tryCatchStatement() {
    const SourcePosition start = take().position;
    Node body = parse(&KeloScriptParser::block, {KW_CATCH, KW_FINALLY});
    // Both nodes are made before it is known which one applies, so TRY_CATCH has its three parts
    // in fixed order and the unused one stays empty.
    Node handler = tree(TRY_CATCH_CASE, start);
    Node cleanup = tree(TRY_CATCH_FINAL, start);
    if (accept(KW_CATCH)) {
        const SyntaxNode* name = nullptr;
        // The name is optional: "catch { }" is accepted too. It is added after the block, so the
        // block comes first either way.
        if (accept(LPAREN)) {
            name = leaf(match(IDENTIFIER, {RPAREN}));
            match(RPAREN, {LCURLY});
        }
        add(handler, parse(&KeloScriptParser::block, kRuleEnd));
        add(handler, name);
    } else if (accept(KW_FINALLY)) {
        add(cleanup, parse(&KeloScriptParser::block, kRuleEnd));
    } else {
        // The block already read is lost with this: the error leaves the rule, and an empty
        // INVALID node stands for the whole statement.
        noViableAlternative();
    }
    return tree(TRY_CATCH, start, {body, handler, cleanup});
}

SyntaxNode* KeloScriptParser::throwStatement() {
    // Taken in a statement of its own, because the order in which call arguments are evaluated is
    // not fixed and the keyword must go before the expression.
    const SourcePosition start = take().position;
    return tree(TRY_CATCH_TRHOW, start, {endedBySemicolon(&KeloScriptParser::expression)});
}

}  // namespace script
