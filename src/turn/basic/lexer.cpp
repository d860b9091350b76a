/*
 * Turns the script's text into tokens, one per GetToken call. The text is held as UTF-32, so a
 * jump is a plain change of position. GetToken skips blanks and comments, notes where the token
 * begins and chooses a reader by the first character. The readers leave the position just behind
 * the token and put names and literals into the public fields. Past the end the current character
 * is 0, at which the reading loops stop.
 */
#include "turn/basic/lexer.h"

#include "base/format.h"
#include "base/strings.h"
#include "base/table.h"
#include "base/unicode.h"

namespace SBASIC {
namespace {

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }

// From À upwards everything but the listed punctuation counts as a letter, so names may be
// Chinese, for example.
bool isLetter(char32_t c) {
    if (c < U'À') return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool punctuation =
        (c >= 0x2000 && c <= 0x303F) || (c >= 0xFE10 && c <= 0xFF20) || c == U'×' || c == U'÷';
    return !punctuation;
}

// The dot makes a path such as g.env.year a single name.
bool continuesName(char32_t c) { return isLetter(c) || isDigit(c) || c == '.' || c == '_'; }
// There is no sign or exponent: 1e5 reads as the number 1 and the name e5.
bool continuesNumber(char32_t c) { return isDigit(c) || c == '.'; }

Token wordToken(const std::string& word) {
    using enum Token;
    static const Table<std::string, Token> kKeywords{
        {"PRINT", Print}, {"IF", If},       {"ENDIF", EndIf},   {"THEN", Then}, {"ELSE", Else},
        {"FOR", For},     {"TO", To},       {"NEXT", Next},     {"GOTO", Goto}, {"INPUT", Input},
        {"LET", Let},     {"GOSUB", Gosub}, {"RETURN", Return}, {"END", End},   {"ASSERT", Assert},
        {"OR", Or},       {"AND", And},     {"NOT", Not},       {"DEF", Def},   {"ENDDEF", Enddef},
        {"EXIT", Exit},   {"REM", Rem},
    };
    return kKeywords.valueOr(Strings::toUpper(word), Identifier);
}

// An unknown escape gives nothing, so the backslash and its letter both vanish.
std::u32string_view escaped(char32_t c) {
    if (c == '"') return U"\"";
    if (c == '\\') return U"\\";
    if (c == 'n' || c == 'N') return U"\n";
    return c == 't' || c == 'T' ? U"\t" : U"";
}

}  // namespace

std::string Marker::ToString() const { return strFormat("({0},{1},{2})", Pointer, Line, Column); }

Lexer::Lexer(std::string_view input) : m_source(Unicode::toUtf32(input)) { Reset(); }

std::string Lexer::GetLine(Marker marker) const {
    // Clamped, as substr throws for a start beyond the end.
    const auto rest = std::u32string_view(m_source).substr(std::min(marker.Pointer, m_source.size()));
    return Unicode::toUtf8(rest.substr(0, rest.find('\n')));
}

char32_t Lexer::lastChar() const {
    return m_position.Pointer < m_source.size() ? m_source[m_position.Pointer] : 0;
}

char32_t Lexer::GetChar() {
    ++m_position.Pointer;
    ++m_position.Column;
    if (lastChar() == '\n') {
        ++m_position.Line;
        m_position.Column = 1;
    }
    return lastChar();
}

bool Lexer::accept(char32_t c) {
    if (lastChar() != c) return false;
    GetChar();
    return true;
}

// The predicate must refuse 0, or the loop would run on past the end of the text.
std::string Lexer::takeWhile(bool (*belongs)(char32_t)) {
    std::u32string text;
    for (char32_t c = lastChar(); belongs(c); c = GetChar()) text += c;
    return Unicode::toUtf8(text);
}

void Lexer::skipLine() {
    while (lastChar() != 0 && !accept('\n')) GetChar();
}

void Lexer::skipBlanks() {
    for (;;) {
        if (lastChar() == '#' || lastChar() == '\'') skipLine();
        else if (!accept(' ') && !accept('\t') && !accept('\r')) return;
    }
}

Token Lexer::GetToken() {
    // Repeats only after REM, to drop the rest of its line.
    for (;; skipLine()) {
        skipBlanks();
        // Taken behind the blanks, so that going to this marker reads the same token again.
        TokenMarker = m_position;
        if (lastChar() == 0) return Token::EndOfText;
        if (isDigit(lastChar())) return readNumber();
        if (accept('"')) return readString();
        if (!isLetter(lastChar()) && lastChar() != '_') return readSymbol();

        Identifier = takeWhile(continuesName);
        if (const Token word = wordToken(Identifier); word != Token::Rem) return word;
    }
}

Token Lexer::readNumber() {
    const std::optional<double> number = Strings::parseDouble(takeWhile(continuesNumber));
    if (!number) throw std::runtime_error("ERROR while parsing number");
    Literal = *number;
    return Token::Value;
}

Token Lexer::readString() {
    std::u32string text;
    for (; !accept('"'); GetChar()) {
        if (lastChar() == 0) throw std::runtime_error("A string is not closed");
        // The loop's own step passes the escaped character, so an escaped quote does not close the
        // string.
        if (accept('\\')) text += escaped(lastChar());
        else text += lastChar();
    }
    Literal = Unicode::toUtf8(text);
    return Token::Value;
}

Token Lexer::readSymbol() {
    using enum Token;
    static const Table<char32_t, Token> kSymbols{
        {'\n', NewLine}, {'(', LParen}, {')', RParen}, {'*', Asterisk},  {'+', Plus},  {',', Comma},
        {'-', Minus},    {'/', Slash},  {':', Colon},  {';', Semicolon}, {'=', Equal}, {'^', Caret},
    };
    const char32_t c = lastChar();
    // Moves on first, so that accept can look for the second half of <=, <> or >=.
    GetChar();
    if (c == '<') return accept('=') ? LessEqual : accept('>') ? NotEqual : Less;
    if (c == '>') return accept('=') ? MoreEqual : More;
    return kSymbols.valueOr(c, Unknown);
}

}  // namespace SBASIC
