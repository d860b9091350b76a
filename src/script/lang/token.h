// The vocabulary of the scenario language: token types (which are also the types of
// tree nodes) and sets of them.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace script {

/// LBRACE and RBRACE are the square brackets, LCURLY and RCURLY the braces; TYPE is the word "var".
// clang-format off
enum class TokenType : std::int16_t {
    END_OF_INPUT = -1,
    INVALID = 0,  // a list of trees or, without children, text that failed to parse

    AND = 4, ANONYMOUS_FUNCTION, ARGUMENT_LIST, ARRAY_ACCESS, ARRAY_LITERAL, ASSIGNMENT, ASSIGN_AND,
    ASSIGN_DIV, ASSIGN_LSHIFT, ASSIGN_MINUS, ASSIGN_MUL, ASSIGN_OR, ASSIGN_PLUS, ASSIGN_REM, ASSIGN_REV,
    ASSIGN_RSHIFT, BINARY_LITERATE, BLOCK, BREAK, CLASS, COLON, COMBINE_OBJECT, COMMA, COMMENT, CONDITION,
    CONST_VALUE, CONTINUE, CREATE, DECLARATION, DECREMENT, DELETE_PROP, DIV, DOT, ELSE, EQUALS,
    ESCAPE_SEQUENCE, FOREACH_STATEMENT, FOR_BODY, FOR_CONDITION, FOR_INIT, FOR_ITERATOR, FOR_STATEMENT,
    FUNCTION_CALL, FUNCTION_DEFINE, FUN_BODY, GREAT_EQUALS, GREAT_THAN, HEX_LITERATE, IDENTIFIER,
    IF_STATEMENT, IMPORT, INCREMENT, INSTANCEOF, INTERNAL, LAMBDA_FUNCTION, LBRACE, LCURLY, LESS_EQUALS,
    LESS_THAN, LINE_COMMENT, LIT_FALSE, LIT_NULL, LIT_TRUE, LOCAL_DECLARE_ASSIGNMENT, LOGICAL_AND, LOGICAL_OR,
    LPAREN, LSHIFT, MEMBER_DECLARATION, MEMBER_MODIFIER, MINUS, MOD, MUL, LIT_NAN, NEWLINE, NOT, NOT_EQUALS,
    NUMBER_LITERATE, OBJECT_LITERAL, OR, PARAMETER_DEFINES, PLUS, POST_UNARY_STEP, PRE_UNARY, PRE_UNARY_STEP,
    PRIVATE, PROPERTY_ACCESS, PROTECTED, PUBLIC, RANGE_LITERAL, RBRACE, RCURLY, RETURN, RPAREN, RSHIFT, SEMI,
    STRICT_EQUALS, STRICT_NOT_EQUALS, STRING_LITERATE, SWITCH, SWITCH_CASE, SWITCH_CASE_ELSE, TAG, TAG_ATTR,
    TAG_ATTR_LIST, TAG_NAME, TEMPLATE_DEFINE, TEMPLATE_TAG, THIS, TRY_CATCH, TRY_CATCH_CASE, TRY_CATCH_FINAL,
    TRY_CATCH_TRHOW, TYPE, TYPEOF, UNDEFINED, WHILE_STATEMENT, WS, XOR,

    EMPTY_TAG_END, END_TAG_START, ARROW, KW_BREAK, KW_CASE, KW_CATCH, KW_CONTINUE, KW_DEFAULT, KW_DELETE,
    KW_FINALLY, KW_FOR, KW_FUNCTION, KW_IF, KW_IMPORT, KW_IN, KW_NEW, KW_RETURN, KW_SWITCH, KW_TEMPLATE,
    KW_THROW, KW_TRY, KW_TYPEOF, KW_WHILE, TILDE,
};
// clang-format on

inline constexpr int kTokenTypeCount = static_cast<int>(TokenType::TILDE) + 1;

/// What syntax errors call each type.
extern const std::array<std::string_view, kTokenTypeCount> tokenNames;
std::string_view tokenName(TokenType type);

/// Lines count from 1; characters are UTF-16 code units and count from 0.
struct SourcePosition {
    int line = 0;
    int charIndex = 0;
};

struct Token {
    TokenType type = TokenType::END_OF_INPUT;
    std::u16string_view text;  // points into the source
    SourcePosition position;
};

class TokenSet {
public:
    constexpr TokenSet() = default;
    constexpr TokenSet(std::initializer_list<TokenType> types) {
        for (TokenType type : types) m_words[wordOf(type)] |= bitOf(type);
    }

    constexpr bool has(TokenType type) const { return (m_words[wordOf(type)] & bitOf(type)) != 0; }

    constexpr TokenSet operator|(TokenSet other) const {
        for (std::size_t i = 0; i < m_words.size(); ++i) other.m_words[i] |= m_words[i];
        return other;
    }

private:
    static constexpr std::size_t placeOf(TokenType type) { return static_cast<int>(type) + 1; }
    static constexpr std::size_t wordOf(TokenType type) { return placeOf(type) / 64; }
    static constexpr std::uint64_t bitOf(TokenType type) { return std::uint64_t{1} << placeOf(type) % 64; }

    std::array<std::uint64_t, 3> m_words{};
};

}  // namespace script
