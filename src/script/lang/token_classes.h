// The classes of tokens on which the parser's decisions and its error recovery turn.
#pragma once

#include "script/lang/token.h"

namespace script::grammar {

using enum TokenType;

/// In the set of what may follow an element of a rule: the rule may end here, so whatever may follow the
/// rules in progress may follow as well.
inline constexpr TokenSet kRuleEnd{INVALID};

inline constexpr TokenSet kConstants{NUMBER_LITERATE, HEX_LITERATE, BINARY_LITERATE,
                                     STRING_LITERATE, LIT_TRUE,     LIT_FALSE,
                                     LIT_NULL,        UNDEFINED,    LIT_NAN};
inline constexpr TokenSet kModifiers{PUBLIC, PROTECTED, PRIVATE, INTERNAL};
inline constexpr TokenSet kKeys{IDENTIFIER, STRING_LITERATE};
inline constexpr TokenSet kSteps{INCREMENT, DECREMENT};
inline constexpr TokenSet kSuffixes{LPAREN, DOT, LBRACE, LCURLY};
inline constexpr TokenSet kPrefixOperators{PLUS, MINUS, NOT, TILDE};
inline constexpr TokenSet kAssignments{ASSIGNMENT, ASSIGN_PLUS,   ASSIGN_MINUS, ASSIGN_MUL,
                                       ASSIGN_DIV, ASSIGN_REM,    ASSIGN_AND,   ASSIGN_OR,
                                       ASSIGN_REV, ASSIGN_LSHIFT, ASSIGN_RSHIFT};
inline constexpr TokenSet kBinaryOperators =
    TokenSet{LOGICAL_OR, LOGICAL_AND, OR, XOR, AND, INSTANCEOF, LSHIFT, RSHIFT, PLUS, MINUS, MUL, DIV, MOD} |
    TokenSet{EQUALS, NOT_EQUALS, STRICT_EQUALS, STRICT_NOT_EQUALS} |
    TokenSet{LESS_THAN, GREAT_THAN, LESS_EQUALS, GREAT_EQUALS};

inline constexpr TokenSet kPrimaryStart =
    kConstants | TokenSet{IDENTIFIER, THIS, LPAREN, LBRACE, LCURLY, KW_FUNCTION};
inline constexpr TokenSet kUnaryStart =
    kPrimaryStart | kSteps | kPrefixOperators | TokenSet{KW_NEW, KW_TYPEOF};
inline constexpr TokenSet kExpressionStart = kUnaryStart | TokenSet{LESS_THAN};
inline constexpr TokenSet kStatementExpressionStart = kPrimaryStart | kSteps | TokenSet{KW_NEW, KW_DELETE};
inline constexpr TokenSet kEmbeddedStart =
    kStatementExpressionStart |
    TokenSet{KW_BREAK, KW_CONTINUE, KW_RETURN, KW_THROW, KW_TRY, KW_FOR, KW_IF, KW_SWITCH, KW_WHILE};
inline constexpr TokenSet kStatementStart =
    kEmbeddedStart | kModifiers | TokenSet{TYPE, KW_IMPORT, KW_TEMPLATE};

/// After these an operand may end.
inline constexpr TokenSet kOperandFollow =
    kBinaryOperators | kAssignments | kSuffixes |
    TokenSet{END_OF_INPUT, COLON, COMMA, CONDITION, IDENTIFIER, RBRACE, RCURLY, RPAREN, SEMI, EMPTY_TAG_END};
/// After these a name is a variable.
inline constexpr TokenSet kNameFollow = kOperandFollow | kSteps;
/// After "(" and a name, these make the parenthesis an expression rather than the head of a lambda.
inline constexpr TokenSet kParenthesisFollow =
    kBinaryOperators | kSuffixes | kSteps | TokenSet{END_OF_INPUT, ASSIGNMENT, CONDITION, ARROW};
/// After the first operand of a statement, these show that it is a statement.
inline constexpr TokenSet kStatementContinuation = kAssignments | kSteps | kSuffixes | TokenSet{SEMI};

}  // namespace script::grammar
