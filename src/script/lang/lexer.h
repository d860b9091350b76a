// Cuts the text of a script into tokens.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "script/lang/diagnostics.h"
#include "script/lang/token.h"

namespace script {

/// Stored data may write numbers with an exponent (5E-05); scripts may not.
enum class Dialect { Script, Json };

/// Blanks and comments are skipped. A character that no token can take is skipped too, and told in the log,
/// not among the warnings of the text.
class KeloScriptLexer {
public:
    explicit KeloScriptLexer(std::u16string_view source, Dialect dialect = Dialect::Script)
        : m_source(source), m_dialect(dialect) {}

    /// The next token; END_OF_INPUT from the end of the text on.
    Token next();

    /// The keyword that a word spells, or IDENTIFIER.
    static TokenType wordType(std::u16string_view word);

    /// A string or comment that swallowed the rest of the text.
    const std::vector<Diagnostic>& warnings() const { return m_warnings; }

private:
    /// Each of these reads one piece of text and answers its type, or nothing if the parser is not to see it.
    using Scanned = std::optional<TokenType>;
    Scanned scan();
    Scanned scanBlanks();
    Scanned scanLineComment();
    Scanned scanEnclosed(std::size_t opening, std::u16string_view closing, std::string_view what,
                         Scanned type);
    Scanned scanNumber();
    Scanned scanDigits(bool (*isDigit)(char16_t), TokenType type);
    Scanned scanWord();
    Scanned scanOperator();
    Scanned dropCharacter();

    bool atEnd() const { return m_offset >= m_source.size(); }
    char16_t peek(std::size_t ahead = 0) const;
    void advance(std::size_t count = 1);
    void skipWhile(bool (*accepts)(char16_t));
    void skipExponent();

    std::u16string_view m_source;
    Dialect m_dialect;
    std::size_t m_offset = 0;
    SourcePosition m_position{1, 0};
    std::vector<Diagnostic> m_warnings;
    int m_skipped = 0;
};

}  // namespace script
