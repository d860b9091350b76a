// The rules for statements, blocks, declarations and imports.
#include "script/lang/parser.h"
#include "script/lang/token_classes.h"

namespace script {

using namespace grammar;

namespace {

// The default stands for ASSIGN_RSHIFT, the one compound assignment without a case. The caller
// must keep plain ASSIGNMENT out, and a compound type newly added to kAssignments needs a case
// here, or it would turn into a right shift.
TokenType operatorOf(TokenType compoundAssignment) {
    switch (compoundAssignment) {
        case ASSIGN_PLUS: return PLUS;
        case ASSIGN_MINUS: return MINUS;
        case ASSIGN_MUL: return MUL;
        case ASSIGN_DIV: return DIV;
        case ASSIGN_REM: return MOD;
        case ASSIGN_AND: return AND;
        case ASSIGN_OR: return OR;
        case ASSIGN_REV: return XOR;
        case ASSIGN_LSHIFT: return LSHIFT;
        default: return RSHIFT;
    }
}

}  // namespace

SyntaxNode* KeloScriptParser::statement() {
    if (at(TYPE)) return endedBySemicolon(&KeloScriptParser::localVariableDeclaration);
    if (at(KW_IMPORT)) return endedBySemicolon(&KeloScriptParser::importStatement);
    // A modifier alone does not settle the rule, so the token after it is looked at as well.
    if (at(KW_TEMPLATE) || (at(kModifiers) && peek(1) == KW_TEMPLATE)) {
        return definition(&KeloScriptParser::tagTemplateDefine);
    }
    if ((at(KW_FUNCTION) && peek(1) == IDENTIFIER) || (at(kModifiers) && peek(1) == KW_FUNCTION)) {
        return definition(&KeloScriptParser::function_define);
    }
    // "function f" was handled above, and "function (" is an expression that begins a statement.
    // Modifiers are not in kEmbeddedStart, so one that stands before neither a template nor a
    // function ends here as an error.
    if (!at(kEmbeddedStart) || (at(KW_FUNCTION) && peek(1) != LPAREN)) noViableAlternative();
    return embeddedStatement();
}

SyntaxNode* KeloScriptParser::endedBySemicolon(Rule rule) {
    Node node = parse(rule, {SEMI});
    match(SEMI, kRuleEnd);
    return node;
}

// The semicolon is optional after a definition, so the rule may be followed by SEMI or by whatever
// may come after the statement itself.
SyntaxNode* KeloScriptParser::definition(Rule rule) {
    Node node = parse(rule, kRuleEnd | TokenSet{SEMI});
    accept(SEMI);
    return node;
}

SyntaxNode* KeloScriptParser::embeddedStatement() {
    switch (peek()) {
        case KW_BREAK:
        case KW_CONTINUE:
        case KW_RETURN: return terminalStatement();
        case KW_THROW: return throwStatement();
        case KW_TRY: return tryCatchStatement();
        case KW_IF: return ifelse();
        case KW_SWITCH: return switchStatement();
        case KW_WHILE: return whileStatement();
        case KW_FOR: return loopIsForeach() ? foreachStatement() : forStatement();
        default: break;
    }
    // LCURLY also starts a primary expression. When the lookahead decides against a block, the
    // brace passes the check below and is parsed as an object literal in an expression statement.
    if (at(LCURLY) && braceOpensBlock()) return block();
    if (!at(kStatementExpressionStart)) noViableAlternative();
    return endedBySemicolon(&KeloScriptParser::statementExpression);
}

/// Whether the brace at which a statement begins opens a block rather than an object literal.
bool KeloScriptParser::braceOpensBlock() const {
    if (peek(1) != RCURLY) return braceWithContentOpensBlock();

    // Empty braces say nothing themselves, so what follows decides. "{}++;" steps a literal,
    // whereas "{}++x" is an empty block and then a prefix step.
    const TokenType after = peek(2);
    if (kSteps.has(after)) {
        if (peek(3) != SEMI && !kPrimaryStart.has(peek(3))) noViableAlternative();
        return peek(3) != SEMI;
    }
    // "{};" is therefore an expression statement, not an empty block. "{}(x)" does not stop here:
    // LPAREN can start a statement, so that is a block followed by "(x)".
    if (kAssignments.has(after) || after == DOT || after == SEMI) return false;

    constexpr TokenSet kAfterBlock =
        kStatementStart | TokenSet{END_OF_INPUT, RCURLY, ELSE, KW_CASE, KW_DEFAULT, LESS_THAN, END_TAG_START};
    if (!kAfterBlock.has(after)) noViableAlternative();
    return true;
}

// Names and strings begin both keys and statements, so for them the second token decides: "{a: 1"
// is a literal, "{a = 1" and "{a => 1" are blocks. Other first tokens decide alone, and "{a + b"
// is an error, since no statement continues that way.
bool KeloScriptParser::braceWithContentOpensBlock() const {
    const TokenType first = peek(1);
    const TokenType second = peek(2);
    if (first == COMMA || (kKeys.has(first) && second == COLON)) return false;

    const bool isStatement =
        kKeys.has(first) ? kStatementContinuation.has(second) || (first == IDENTIFIER && second == ARROW)
                         : kStatementStart.has(first);
    if (!isStatement) noViableAlternative();
    return true;
}

SyntaxNode* KeloScriptParser::block() {
    Node node = tree(BLOCK, match(LCURLY, kStatementStart | TokenSet{RCURLY}).position);
    parseWhile(kStatementStart, &KeloScriptParser::statement, node, {RCURLY});
    match(RCURLY, kRuleEnd);
    return node;
}

// Admits only what may stand alone as a statement: a primary expression, possibly assigned or
// stepped, a prefix step, "new" or "delete". "a + b;" fails in invocationExpression, where PLUS is
// not among the tokens it allows after the target.
SyntaxNode* KeloScriptParser::statementExpression() {
    if (at(kPrimaryStart)) return invocationExpression();
    if (at(kSteps)) return prefixStep();
    if (!at(KW_NEW) && !at(KW_DELETE)) noViableAlternative();
    const Token& keyword = take();
    return tree(keyword.type == KW_NEW ? CREATE : DELETE_PROP, keyword.position,
                {parse(&KeloScriptParser::primaryExpression, kRuleEnd)});
}

// Needs at least one item, and a comma always demands another, unlike the comma in expressionList.
SyntaxNode* KeloScriptParser::statementExpressionList() {
    Node items = list();
    do {
        add(items, parse(&KeloScriptParser::statementExpression, kRuleEnd | TokenSet{COMMA}));
    } while (accept(COMMA));
    return items;
}

SyntaxNode* KeloScriptParser::invocationExpression() {
    const SourcePosition start = current().position;
    Node target = parse(&KeloScriptParser::primaryExpression, kRuleEnd | kAssignments | kSteps);
    if (at(kSteps)) return tree(POST_UNARY_STEP, start, {target, leaf(take())});
    if (at({COMMA, SEMI, RPAREN})) return target;
    if (!at(kAssignments)) noViableAlternative();

    const TokenType assignment = take().type;
    // "a = b = c" works because the expression rule handles a nested ASSIGNMENT. Compound
    // assignments are known only to this rule, so "a = b += 1" is a syntax error.
    Node value = parse(&KeloScriptParser::expression, kRuleEnd);
    // "t += v" is "t = t + v": the target stands in the tree twice, and is evaluated twice.
    if (assignment != ASSIGNMENT) value = tree(operatorOf(assignment), start, {target, value});
    return tree(ASSIGNMENT, start, {target, value});
}

// The keyword's leaf is child 0 and the names follow from child 1: "var a = 1, b" gives three
// children.
SyntaxNode* KeloScriptParser::localVariableDeclaration() {
    const Token& keyword = take();
    Node node = tree(DECLARATION, keyword.position, {leaf(keyword)});
    do {
        add(node, parse(&KeloScriptParser::localVariableDeclarationAssignment, kRuleEnd | TokenSet{COMMA}));
    } while (accept(COMMA));
    return node;
}

SyntaxNode* KeloScriptParser::localVariableDeclarationAssignment() {
    const Token name = match(IDENTIFIER, kRuleEnd | TokenSet{ASSIGNMENT});
    const SyntaxNode* value = accept(ASSIGNMENT) ? parse(&KeloScriptParser::expression, kRuleEnd) : nullptr;

    // The scope and the node's payload both keep this pointer, while the storage owns the record.
    // That relies on a deque, whose elements stay where they are when more are appended; a vector
    // would move them.
    const VariableInfo* variable = &m_result.storage->variables.emplace_back(
        VariableInfo{std::u16string(name.text), name.position, value});
    // The record goes to the innermost scope on the stack. Nothing looks for an earlier one of the
    // same name, so "var a, a" adds two.
    localStack.back()->Variables.push_back(variable);

    Node node = blank(LOCAL_DECLARE_ASSIGNMENT, name.position);
    node->payload = variable;
    // The value hangs from the record and is not a child of this node, so a walk over children
    // alone does not meet it. The node has to be grown over it separately.
    if (value) growOver(node, *value);
    return node;
}

SyntaxNode* KeloScriptParser::importStatement() {
    const SourcePosition start = take().position;
    if (at(STRING_LITERATE)) return tree(IMPORT, start, {leaf(take())});
    if (!at(IDENTIFIER)) noViableAlternative();
    return tree(IMPORT, start, {parse(&KeloScriptParser::namespaceDeclare, kRuleEnd)});
}

// The dots are kept as children: "a.b.*" gives five, with the names and the star at the even
// indexes. The caller has already checked that the first token is an IDENTIFIER.
SyntaxNode* KeloScriptParser::namespaceDeclare() {
    Node path = list();
    add(path, leaf(take()));
    while (at(DOT)) {
        add(path, leaf(take()));
        if (!at({IDENTIFIER, MUL})) throw RecognitionError{};
        add(path, leaf(take()));
    }
    return path;
}

}  // namespace script
