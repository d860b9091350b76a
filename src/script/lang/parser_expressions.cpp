// The rules for operators, from assignment down to the prefix and postfix forms.
#include "script/lang/parser.h"
#include "script/lang/token_classes.h"

namespace script {

using namespace grammar;

namespace {

/// The binary operators, from the loosest to the tightest.
constexpr TokenSet kLevels[] = {
    {LOGICAL_OR},
    {LOGICAL_AND},
    {OR},
    {XOR},
    {AND},
    {INSTANCEOF},
    {EQUALS, NOT_EQUALS, STRICT_EQUALS, STRICT_NOT_EQUALS},
    {LESS_THAN, GREAT_THAN, LESS_EQUALS, GREAT_EQUALS},
    {LSHIFT, RSHIFT},
    {PLUS, MINUS},
    {MUL, DIV, MOD},
};

constexpr int kNoOperator = -1;

int levelOf(TokenType type) {
    for (int level = 0; level < std::ssize(kLevels); ++level) {
        if (kLevels[level].has(type)) return level;
    }
    return kNoOperator;
}

}  // namespace

SyntaxNode* KeloScriptParser::expression() {
    if (at(LESS_THAN)) return tag();
    if (!at(kUnaryStart)) noViableAlternative();
    return assignmentExpression();
}

SyntaxNode* KeloScriptParser::assignmentExpression() {
    Node target = parse(&KeloScriptParser::conditionalExpression, kRuleEnd | TokenSet{ASSIGNMENT, CONDITION});
    if (!at(ASSIGNMENT)) return target;
    Node node = add(leaf(take()), target);
    return add(node, parse(&KeloScriptParser::expression, kRuleEnd));
}

SyntaxNode* KeloScriptParser::conditionalExpression() {
    Node test = conditionalOrExpression();
    if (!at(CONDITION)) return test;
    Node node = add(leaf(take()), test);
    add(node, parse(&KeloScriptParser::expression, {COLON}));
    match(COLON, kExpressionStart);
    return add(node, parse(&KeloScriptParser::expression, kRuleEnd));
}

SyntaxNode* KeloScriptParser::conditionalOrExpression() { return binaryExpression(0); }

/// After an operator only one as loose or looser may follow, and after "instanceof" only a looser one.
SyntaxNode* KeloScriptParser::binaryExpression(int lowestLevel) {
    Node left = parse(&KeloScriptParser::unaryExpression, kRuleEnd | kBinaryOperators);
    int highestLevel = std::ssize(kLevels) - 1;
    for (int level = levelOf(peek()); level >= lowestLevel && level <= highestLevel;
         level = levelOf(peek())) {
        Node node = add(leaf(take()), left);
        // "instanceof" takes a whole expression on its right: "a instanceof B && c" tests against "B && c".
        // Only a tag ends one before an operator, as in "a instanceof <T/> + 1", where the "+" is an error.
        const bool isInstanceOf = node->type == INSTANCEOF;
        left = add(node, isInstanceOf ? parse(&KeloScriptParser::expression, kRuleEnd)
                                      : binaryExpression(level + 1));
        highestLevel = isInstanceOf ? level - 1 : level;
    }
    return left;
}

SyntaxNode* KeloScriptParser::unaryExpression() {
    const SourcePosition start = current().position;
    if (at(kSteps)) return prefixStep();
    if (accept(KW_NEW)) return tree(CREATE, start, {parse(&KeloScriptParser::primaryExpression, kRuleEnd)});
    if (accept(KW_TYPEOF)) return tree(TYPEOF, start, {parse(&KeloScriptParser::unaryExpression, kRuleEnd)});
    if (at(kPrefixOperators)) {
        return tree(PRE_UNARY, start, {leaf(take()), parse(&KeloScriptParser::unaryExpression, kRuleEnd)});
    }
    if (!at(kPrimaryStart)) noViableAlternative();

    Node operand = parse(&KeloScriptParser::primaryExpression, kRuleEnd | kSteps);
    if (at(kSteps)) return tree(POST_UNARY_STEP, start, {operand, leaf(take())});
    if (!at(kOperandFollow)) noViableAlternative();
    return operand;
}

SyntaxNode* KeloScriptParser::prefixStep() {
    const Token& step = take();
    return tree(PRE_UNARY_STEP, step.position,
                {parse(&KeloScriptParser::primaryExpression, kRuleEnd), leaf(step)});
}

}  // namespace script
