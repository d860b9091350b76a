// The rules for functions, lambdas, tags and templates.
#include <utility>

#include "script/lang/parser.h"
#include "script/lang/token_classes.h"

namespace script {

using namespace grammar;

namespace {

MemberScopeModifier GetScopeModifier(TokenType type) {
    switch (type) {
        case INTERNAL: return MemberScopeModifier::Internal;
        case PROTECTED: return MemberScopeModifier::Protected;
        case PRIVATE: return MemberScopeModifier::Private;
        // Takes in a token without a case of its own, so an unlisted modifier means Public.
        default: return MemberScopeModifier::Public;
    }
}

}  // namespace

SyntaxNode* KeloScriptParser::function_define() {
    FunctionInfo function;
    // Noted before the modifier is taken, so a function with one is placed at its modifier.
    function.Position = current().position;
    if (at(kModifiers)) function.ScopeModifier = GetScopeModifier(take().type);
    // Skips the function keyword unchecked; the caller must have seen it.
    take();
    // If the name is missing and match can mend that, the function goes on with an empty name.
    function.Name = match(IDENTIFIER, {LPAREN}).text;
    function.Args = parameters({LCURLY});
    // The root scope alone makes a size of 1, so a function at top level is not inner, while one
    // inside another's body sees 2 or more.
    function.IsInner = localStack.size() > 1;
    blockBody(function);
    return defineFunction(FUNCTION_DEFINE, std::move(function));
}

SyntaxNode* KeloScriptParser::anonymous_function_define() {
    FunctionInfo function;
    function.Position = current().position;
    function.Name = u"<anonymous>";
    function.IsAnonymous = true;
    if (accept(KW_FUNCTION)) {
        function.Args = parameters({LCURLY});
        blockBody(function);
    } else {
        // Three forms meet in this rule: "function (a) {...}", "a => ..." and "(a, b) => ...". A
        // single name without parentheses becomes the sole argument.
        if (at(IDENTIFIER)) function.Args.emplace_back(take().text);
        else function.Args = parameters({ARROW});
        match(ARROW, kUnaryStart);
        lambdaBody(function);
    }
    return defineFunction(ANONYMOUS_FUNCTION, std::move(function));
}

std::vector<std::u16string> KeloScriptParser::parameters(const TokenSet& follow) {
    std::vector<std::u16string> names;
    match(LPAREN, {IDENTIFIER, RPAREN});
    if (at(IDENTIFIER)) {
        // If the list could not be read, parse returns a node without children and the function
        // has no arguments, not even those before the error.
        for (const SyntaxNode* name :
             parse(&KeloScriptParser::parameterDeclarationList, {RPAREN})->children) {
            names.push_back(name->text);
        }
    }
    match(RPAREN, follow);
    return names;
}

SyntaxNode* KeloScriptParser::parameterDeclarationList() {
    Node names = list();
    do {
        // After a comma another name is due; the list does not end on one.
        add(names, leaf(match(IDENTIFIER, kRuleEnd | TokenSet{COMMA})));
    } while (accept(COMMA));
    return names;
}

/// A body opens its scope only once its brace is read. One whose brace is missing opens none, and is left
/// with the scope of the body closed before it, or with none; either way it holds no statement.
void KeloScriptParser::blockBody(FunctionInfo& function) {
    function.BodyTree = parse(&KeloScriptParser::functionBody, kRuleEnd);
    function.InnerScope = lastLocalScope;
}

SyntaxNode* KeloScriptParser::functionBody() {
    Node body = tree(BLOCK, match(LCURLY, kStatementStart | TokenSet{RCURLY}).position);
    // Opened before the statements are read, so that functions defined among them find this scope
    // as their OuterScope.
    localStack.push_back(&m_result.storage->scopes.emplace_back());
    parseWhile(kStatementStart, &KeloScriptParser::statement, body, {RCURLY});
    // Functions nested in the body have set this already; the outer body closes later and
    // overwrites it, so blockBody reads the right scope directly after the call.
    lastLocalScope = localStack.back();
    // Must come before the match below, which may throw. A scope left on the stack would make
    // later functions at top level count as inner. Errors in the statements do not get this far,
    // as parse catches them.
    localStack.pop_back();
    match(RCURLY, kRuleEnd);
    return body;
}

/// "x => {}" has an empty block for a body, "x => {a: 1}" an object literal.
void KeloScriptParser::lambdaBody(FunctionInfo& function) {
    if (at(LCURLY) && (peek(1) == RCURLY || braceWithContentOpensBlock())) return blockBody(function);
    if (!at(kUnaryStart)) noViableAlternative();
    const SourcePosition start = current().position;
    // An expression is wrapped as if it were returned: "x => x + 1" has the body of "return x +
    // 1". No scope is opened, and defineFunction knows this form by the type RETURN.
    function.BodyTree = tree(RETURN, start, {parse(&KeloScriptParser::assignmentExpression, kRuleEnd)});
}

SyntaxNode* KeloScriptParser::defineFunction(TokenType type, FunctionInfo function) {
    function.Filename = filename;
    // The body has been read and its scope closed by now, so the top of the stack is the scope
    // around the function. Calling this before the body is read would miss BodyTree, which is used
    // below without a test.
    function.OuterScope = localStack.back();
    // The scope and the node keep this pointer, so the storage must not move its records.
    const FunctionInfo* record = &m_result.storage->functions.emplace_back(std::move(function));
    // Functions with a block are listed in their scope, even if the block could not be read. A
    // lambda made of one expression is reachable through its node alone.
    if (record->BodyTree->type != RETURN) localStack.back()->Functions.push_back(record);

    Node node = blank(type, record->Position);
    node->payload = record;
    // The body hangs on the record and is not a child, so add does not count it. Without this
    // call, nested functions would escape the height limit; a body of height 10 makes the node 11
    // high.
    growOver(node, *record->BodyTree);
    return node;
}

/// The closing name is read, but neither kept nor compared with the opening one.
SyntaxNode* KeloScriptParser::tag() {
    constexpr TokenSet kAfterName{IDENTIFIER, GREAT_THAN, EMPTY_TAG_END};
    constexpr TokenSet kItemStart = kStatementStart | TokenSet{LESS_THAN};

    Node node = tree(TAG, match(LESS_THAN, {IDENTIFIER}).position);
    // The children are the name, the attribute list and then the items. The list is there even
    // when empty, so the items begin at the third place.
    add(node, tagName(kAfterName));
    Node attributes = tree(TAG_ATTR_LIST, node->position);
    parseWhile({IDENTIFIER}, &KeloScriptParser::tagAttr, attributes, kAfterName);
    // Added once it is full, or its height would be missing from the tag's.
    add(node, attributes);

    if (accept(EMPTY_TAG_END)) return node;
    if (!accept(GREAT_THAN)) noViableAlternative();
    while (at(kItemStart)) {
        const Rule item = at(LESS_THAN) ? &KeloScriptParser::tag : &KeloScriptParser::statement;
        // END_TAG_START as follower makes a broken item stop at the closing tag instead of running
        // over it.
        add(node, parse(item, kItemStart | TokenSet{END_TAG_START}));
    }
    match(END_TAG_START, {IDENTIFIER});
    tagName({GREAT_THAN});
    match(GREAT_THAN, kRuleEnd);
    return node;
}

/// The name comes first in the tree, and its namespace prefix second.
SyntaxNode* KeloScriptParser::tagName(const TokenSet& follow) {
    const SourcePosition start = current().position;
    const SyntaxNode* prefix = nullptr;
    // A name is a prefix only when a colon comes directly after it: "a:b" gives the children b, a,
    // while "b" gives b alone.
    if (at(IDENTIFIER) && peek(1) == COLON) {
        prefix = leaf(take());
        take();
    }
    return tree(TAG_NAME, start, {leaf(match(IDENTIFIER, follow)), prefix});
}

SyntaxNode* KeloScriptParser::tagAttr() {
    // parseWhile starts this rule at an IDENTIFIER, so the name needs no check.
    const Token& name = take();
    match(ASSIGNMENT, kUnaryStart);
    // The value is a unary expression, because the '>' after it must close the tag and not be read
    // as a comparison. The braces fix the order of their items, left to right.
    return tree(TAG_ATTR, name.position, {leaf(name), parse(&KeloScriptParser::unaryExpression, kRuleEnd)});
}

SyntaxNode* KeloScriptParser::tagTemplateDefine() {
    Node node = tree(TEMPLATE_DEFINE, current().position);
    // A modifier is allowed but not kept; the next line drops the keyword unchecked.
    if (at(kModifiers)) take();
    take();
    match(LESS_THAN, {IDENTIFIER});
    add(node, leaf(match(IDENTIFIER, {GREAT_THAN})));
    match(GREAT_THAN, {LPAREN, LESS_THAN});

    // Present even without parentheses, so the tag is the third child in either case.
    Node names = tree(PARAMETER_DEFINES, node->position);
    if (accept(LPAREN)) {
        // The list dissolves, so "(a, b)" puts the leaves a and b directly under
        // PARAMETER_DEFINES.
        add(names, parse(&KeloScriptParser::parameterDeclarationList, {RPAREN}));
        match(RPAREN, {LESS_THAN});
    }
    add(node, names);
    return add(node, parse(&KeloScriptParser::tag, kRuleEnd));
}

}  // namespace script
