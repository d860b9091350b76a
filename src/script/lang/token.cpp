/*
 * Turns token types into the names that syntax errors show, by using the number of the type as an
 * index into a table. The strings must therefore stand in exactly the order of the TokenType
 * enumerators, and a type inserted there needs its string at the same place here. Too many strings
 * do not compile, but too few do, and leave empty names at the end. The entries at 1 to 3 have no
 * enumerator; they keep AND, which is 4, at its place.
 */
#include "script/lang/token.h"

namespace script {

// clang-format off
const std::array<std::string_view, kTokenTypeCount> tokenNames = {
    "<invalid>", "<EOR>", "<DOWN>", "<UP>", "AND", "ANONYMOUS_FUNCTION", "ARGUMENT_LIST", "ARRAY_ACCESS",
    "ARRAY_LITERAL", "ASSIGNMENT", "ASSIGN_AND", "ASSIGN_DIV", "ASSIGN_LSHIFT", "ASSIGN_MINUS", "ASSIGN_MUL",
    "ASSIGN_OR", "ASSIGN_PLUS", "ASSIGN_REM", "ASSIGN_REV", "ASSIGN_RSHIFT", "BINARY_LITERATE", "BLOCK",
    "BREAK", "CLASS", "COLON", "COMBINE_OBJECT", "COMMA", "COMMENT", "CONDITION", "CONST_VALUE", "CONTINUE",
    "CREATE", "DECLARATION", "DECREMENT", "DELETE_PROP", "DIV", "DOT", "ELSE", "EQUALS", "ESCAPE_SEQUENCE",
    "FOREACH_STATEMENT", "FOR_BODY", "FOR_CONDITION", "FOR_INIT", "FOR_ITERATOR", "FOR_STATEMENT",
    "FUNCTION_CALL", "FUNCTION_DEFINE", "FUN_BODY", "GREAT_EQUALS", "GREAT_THAN", "HEX_LITERATE",
    "IDENTIFIER", "IF_STATEMENT", "IMPORT", "INCREMENT", "INSTANCEOF", "INTERNAL", "LAMBDA_FUNCTION",
    "LBRACE", "LCURLY", "LESS_EQUALS", "LESS_THAN", "LINE_COMMENT", "LIT_FALSE", "LIT_NULL", "LIT_TRUE",
    "LOCAL_DECLARE_ASSIGNMENT", "LOGICAL_AND", "LOGICAL_OR", "LPAREN", "LSHIFT", "MEMBER_DECLARATION",
    "MEMBER_MODIFIER", "MINUS", "MOD", "MUL", "NAN", "NEWLINE", "NOT", "NOT_EQUALS", "NUMBER_LITERATE",
    "OBJECT_LITERAL", "OR", "PARAMETER_DEFINES", "PLUS", "POST_UNARY_STEP", "PRE_UNARY", "PRE_UNARY_STEP",
    "PRIVATE", "PROPERTY_ACCESS", "PROTECTED", "PUBLIC", "RANGE_LITERAL", "RBRACE", "RCURLY", "RETURN",
    "RPAREN", "RSHIFT", "SEMI", "STRICT_EQUALS", "STRICT_NOT_EQUALS", "STRING_LITERATE", "SWITCH",
    "SWITCH_CASE", "SWITCH_CASE_ELSE", "TAG", "TAG_ATTR", "TAG_ATTR_LIST", "TAG_NAME", "TEMPLATE_DEFINE",
    "TEMPLATE_TAG", "THIS", "TRY_CATCH", "TRY_CATCH_CASE", "TRY_CATCH_FINAL", "TRY_CATCH_TRHOW", "TYPE",
    "TYPEOF", "UNDEFINED", "WHILE_STATEMENT", "WS", "XOR", "'/>'", "'</'", "'=>'", "'break'", "'case'",
    "'catch'", "'continue'", "'default'", "'delete'", "'finally'", "'for'", "'function'", "'if'", "'import'",
    "'in'", "'new'", "'return'", "'switch'", "'template'", "'throw'", "'try'", "'typeof'", "'while'", "'~'",
};
// clang-format on

std::string_view tokenName(TokenType type) {
    // END_OF_INPUT is -1, which as a std::size_t would be a huge index far outside the table, so
    // it is answered before the lookup. INVALID is 0 and has an ordinary entry.
    return type == TokenType::END_OF_INPUT ? "EOF" : tokenNames[static_cast<std::size_t>(type)];
}

}  // namespace script
