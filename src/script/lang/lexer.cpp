/*
 * Cuts a text into tokens, one for each call of next(). scan() chooses a scanner by the next one
 * or two characters, and the scanners move the offset and the position together through advance().
 * A scanner that returns no type has used up blanks, a comment or characters that form no token,
 * and next() then scans again from there. Unclosed strings and comments are added to m_warnings,
 * while skipped characters go to the log.
 */
#include "script/lang/lexer.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/log.h"
#include "base/unicode.h"

namespace script {
namespace {

using enum TokenType;

struct Spelling {
    std::u16string_view text;
    TokenType type;
};

// clang-format off
/// Longer spellings come first, so that the first match is the longest.
constexpr Spelling kOperators[] = {
    {u"===", STRICT_EQUALS}, {u"!==", STRICT_NOT_EQUALS}, {u"<<=", ASSIGN_LSHIFT}, {u">>=", ASSIGN_RSHIFT},
    {u"==", EQUALS}, {u"!=", NOT_EQUALS}, {u"<=", LESS_EQUALS}, {u">=", GREAT_EQUALS},
    {u"&&", LOGICAL_AND}, {u"||", LOGICAL_OR}, {u"<<", LSHIFT}, {u">>", RSHIFT},
    {u"++", INCREMENT}, {u"--", DECREMENT},
    {u"+=", ASSIGN_PLUS}, {u"-=", ASSIGN_MINUS}, {u"*=", ASSIGN_MUL}, {u"/=", ASSIGN_DIV},
    {u"%=", ASSIGN_REM}, {u"&=", ASSIGN_AND}, {u"|=", ASSIGN_OR}, {u"^=", ASSIGN_REV},
    {u"/>", EMPTY_TAG_END}, {u"</", END_TAG_START}, {u"=>", ARROW},
    {u"(", LPAREN}, {u")", RPAREN}, {u"[", LBRACE}, {u"]", RBRACE}, {u"{", LCURLY}, {u"}", RCURLY},
    {u";", SEMI}, {u",", COMMA}, {u".", DOT}, {u":", COLON}, {u"?", CONDITION}, {u"=", ASSIGNMENT},
    {u"+", PLUS}, {u"-", MINUS}, {u"*", MUL}, {u"/", DIV}, {u"%", MOD}, {u"<", LESS_THAN}, {u">", GREAT_THAN},
    {u"&", AND}, {u"|", OR}, {u"^", XOR}, {u"!", NOT}, {u"~", TILDE},
};

// The order does not matter here, since wordType compares whole words: index is an identifier
// although it begins with in.
constexpr Spelling kKeywords[] = {
    {u"break", KW_BREAK}, {u"case", KW_CASE}, {u"catch", KW_CATCH}, {u"continue", KW_CONTINUE},
    {u"default", KW_DEFAULT}, {u"delete", KW_DELETE}, {u"else", ELSE}, {u"finally", KW_FINALLY},
    {u"for", KW_FOR}, {u"function", KW_FUNCTION}, {u"if", KW_IF}, {u"import", KW_IMPORT}, {u"in", KW_IN},
    {u"instanceof", INSTANCEOF}, {u"new", KW_NEW}, {u"return", KW_RETURN}, {u"switch", KW_SWITCH},
    {u"template", KW_TEMPLATE}, {u"this", THIS}, {u"throw", KW_THROW}, {u"try", KW_TRY},
    {u"typeof", KW_TYPEOF}, {u"var", TYPE}, {u"while", KW_WHILE},
    {u"public", PUBLIC}, {u"protected", PROTECTED}, {u"private", PRIVATE}, {u"internal", INTERNAL},
    {u"true", LIT_TRUE}, {u"false", LIT_FALSE}, {u"null", LIT_NULL}, {u"undefined", UNDEFINED},
    {u"NaN", LIT_NAN},
};
// clang-format on

bool isDecimal(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isBinary(char16_t c) { return c == u'0' || c == u'1'; }
bool isHex(char16_t c) { return isDecimal(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
// The dollar sign is left out on purpose of this test: scan() lets it open a word but
// continuesWord refuses it, so a$b is read as a and then $b.
bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }
bool continuesWord(char16_t c) { return isLetter(c) || isDecimal(c); }
// A carriage return is no blank by itself; scan() and scanBlanks accept it only before a line
// feed.
bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool continuesLine(char16_t c) { return c != u'\r' && c != u'\n'; }

/// Past these, a text's skipped characters are only counted, so that junk cannot flood the log.
constexpr int kToldSkips = 20;

std::string shown(char16_t c) {
    if (c > u' ' && c <= u'~') return fmt::format("'{}'", static_cast<char>(c));
    // Half of a surrogate pair cannot be turned into UTF-8 alone, so it is shown by its code, as
    // are control characters and the space.
    if (c > u'~' && (c < 0xD800 || c > 0xDFFF))
        return "'" + Unicode::toUtf8(std::u16string_view(&c, 1)) + "'";
    return fmt::format("U+{:04X}", static_cast<unsigned>(c));
}

}  // namespace

Token KeloScriptLexer::next() {
    while (!atEnd()) {
        const std::size_t start = m_offset;
        const SourcePosition position = m_position;
        if (const Scanned type = scan()) return {*type, m_source.substr(start, m_offset - start), position};
    }
    if (m_skipped > kToldSkips) {
        Log::warning("script text: {0} more characters that no token could take were skipped",
                     m_skipped - kToldSkips);
        // With 25 skipped characters, 20 were logged singly and this line reports 5 more. Setting
        // the count back to the limit keeps further calls at the end of the text from reporting
        // them again.
        m_skipped = kToldSkips;
    }
    return {END_OF_INPUT, {}, m_position};
}

// Must not be called at the end of the text. The order of the tests matters: .5 has to be tried as
// a number before the point can match as an operator, and comments come before the division sign.
KeloScriptLexer::Scanned KeloScriptLexer::scan() {
    const char16_t first = peek();
    const char16_t second = peek(1);
    if (isBlank(first) || (first == u'\r' && second == u'\n')) return scanBlanks();
    if (isLetter(first) || first == u'$') return scanWord();
    if (isDecimal(first) || (first == u'.' && isDecimal(second))) return scanNumber();
    if (first == u'"' || first == u'\'') {
        // The string ends at the next quote of the same kind, so the other kind may stand inside
        // it. The token's text includes both quotes.
        return scanEnclosed(1, m_source.substr(m_offset, 1), "string", STRING_LITERATE);
    }
    if (first == u'/' && second == u'*') return scanEnclosed(2, u"*/", "comment", std::nullopt);
    if (first == u'/' && second == u'/') return scanLineComment();
    return scanOperator();
}

KeloScriptLexer::Scanned KeloScriptLexer::scanBlanks() {
    skipWhile(isBlank);
    while (peek() == u'\r') {
        // A carriage return without a line feed is skipped with a warning, and next() goes on with
        // whatever follows.
        if (peek(1) != u'\n') return dropCharacter();
        advance();
        skipWhile(isBlank);
    }
    return std::nullopt;
}

KeloScriptLexer::Scanned KeloScriptLexer::scanLineComment() {
    skipWhile(continuesLine);
    return std::nullopt;
}

KeloScriptLexer::Scanned KeloScriptLexer::scanEnclosed(std::size_t opening, std::u16string_view closing,
                                                       std::string_view what, Scanned type) {
    const std::size_t end = m_source.find(closing, m_offset + opening);
    if (end != std::u16string_view::npos) {
        // For a string "ab" that opens at offset 10 the closing quote is at 13, and 13 + 1 - 10
        // moves past all 4 characters.
        advance(end + closing.size() - m_offset);
        return type;
    }
    // The warning is made before advancing, so it names the place where the string or comment
    // opens.
    m_warnings.push_back({fmt::format("unclosed {} at char {} on line {}; the rest of the text is ignored",
                                      what, m_position.charIndex, m_position.line),
                          m_position});
    advance(m_source.size() - m_offset);
    return std::nullopt;
}

KeloScriptLexer::Scanned KeloScriptLexer::scanNumber() {
    // Only the lower-case prefixes count: 0X1F is read as the number 0 and the word X1F.
    if (peek() == u'0' && (peek(1) == u'x' || peek(1) == u'b')) {
        const bool hex = peek(1) == u'x';
        advance(2);
        return hex ? scanDigits(isHex, HEX_LITERATE) : scanDigits(isBinary, BINARY_LITERATE);
    }
    skipWhile(isDecimal);
    if (peek() == u'.') {  // a point after digits always belongs to the number
        advance();
        // A point with no digit behind it spoils the whole number: for 1.x the digit and the point
        // are already used up, the x is dropped, and no token results.
        if (!scanDigits(isDecimal, NUMBER_LITERATE)) return std::nullopt;
    }
    // Outside JSON 1e3 is the number 1 followed by the word e3.
    if (m_dialect == Dialect::Json) skipExponent();
    return NUMBER_LITERATE;
}

KeloScriptLexer::Scanned KeloScriptLexer::scanDigits(bool (*isDigit)(char16_t), TokenType type) {
    if (!isDigit(peek())) return dropCharacter();
    skipWhile(isDigit);
    return type;
}

TokenType KeloScriptLexer::wordType(std::u16string_view word) {
    const auto* keyword = std::ranges::find(kKeywords, word, &Spelling::text);
    return keyword == std::end(kKeywords) ? IDENTIFIER : keyword->type;
}

KeloScriptLexer::Scanned KeloScriptLexer::scanWord() {
    const std::size_t start = m_offset;
    // The first character is taken untested, as scan() has checked it and continuesWord would
    // refuse a dollar sign.
    advance();
    skipWhile(continuesWord);
    return wordType(m_source.substr(start, m_offset - start));
}

KeloScriptLexer::Scanned KeloScriptLexer::scanOperator() {
    const std::u16string_view rest = m_source.substr(m_offset);
    for (const auto& [text, type] : kOperators) {
        if (!rest.starts_with(text)) continue;
        advance(text.size());
        return type;
    }
    return dropCharacter();
}

KeloScriptLexer::Scanned KeloScriptLexer::dropCharacter() {
    if (++m_skipped <= kToldSkips) {
        // An unfinished number such as 0x at the very end arrives here with no character left. It
        // is counted all the same, and advance() then does nothing.
        Log::warning("script text: no token can take {0} at char {1} on line {2}; it is skipped",
                     atEnd() ? "the end of the text" : shown(peek()), m_position.charIndex, m_position.line);
    }
    advance();
    return std::nullopt;
}

char16_t KeloScriptLexer::peek(std::size_t ahead) const {
    // The zero returned past the end fits none of the character tests, so looking ahead needs no
    // bounds check.
    return m_offset + ahead < m_source.size() ? m_source[m_offset + ahead] : u'\0';
}

void KeloScriptLexer::advance(std::size_t count) {
    for (; count > 0 && !atEnd(); --count) {
        // Only a line feed starts a new line, with charIndex back at 0; a carriage return counts
        // as a character of its line.
        if (m_source[m_offset++] == u'\n') m_position = {m_position.line + 1, 0};
        else ++m_position.charIndex;
    }
}

void KeloScriptLexer::skipWhile(bool (*accepts)(char16_t)) {
    while (!atEnd() && accepts(peek())) advance();
}

void KeloScriptLexer::skipExponent() {
    if (peek() != u'E' && peek() != u'e') return;
    // The first digit is looked for at 2 in e+5 and at 1 in e5. If none is there, nothing is
    // consumed and the e is left to begin a word.
    const std::size_t firstDigit = peek(1) == u'+' || peek(1) == u'-' ? 2 : 1;
    if (!isDecimal(peek(firstDigit))) return;
    advance(firstDigit);
    skipWhile(isDecimal);
}

}  // namespace script
