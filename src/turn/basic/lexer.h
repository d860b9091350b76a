// Reads BASIC's tokens one at a time. The interpreter jumps by moving the reading position.
#pragma once

#include <string>
#include <string_view>

#include "turn/basic/value.h"

namespace SBASIC {

struct Marker {
    std::size_t Pointer = 0;  // in characters
    int Line = 0;
    int Column = 0;

    std::string ToString() const;
};

class Lexer {
public:
    explicit Lexer(std::string_view input);

    void Reset() { GoTo({.Line = 1}); }
    void GoTo(Marker marker) { m_position = marker; }
    /// The text from the marker to the end of its line.
    std::string GetLine(Marker marker) const;

    /// Comments take their line feed with them. Throws std::runtime_error for a malformed literal.
    Token GetToken();

    // Where the last token began, and the last name and literal read. Those stay until the next of their
    // kind.
    Marker TokenMarker;
    std::string Identifier;
    Value Literal;

private:
    char32_t lastChar() const;
    char32_t GetChar();
    bool accept(char32_t c);
    std::string takeWhile(bool (*belongs)(char32_t));
    void skipLine();
    void skipBlanks();
    Token readNumber();
    Token readString();
    Token readSymbol();

    std::u32string m_source;
    Marker m_position;
};

}  // namespace SBASIC
