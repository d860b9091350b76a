// Cuts the text of a script into tokens.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "script/lang/diagnostics.h"
#include "script/lang/token.h"

namespace script {

// Stored data may write numbers with an exponent (5E-05); scripts may not.
enum class Dialect { Script, Json };

// Blanks and comments are skipped. Text that forms no token is dropped without an error.
class KeloScriptLexer {
public:
    explicit KeloScriptLexer(std::u16string_view source, Dialect dialect = Dialect::Script)
        : source_(source), dialect_(dialect) {}

    // The next token; END_OF_INPUT from the end of the text on.
    Token next();

    // A string or comment that swallowed the rest of the text.
    const std::vector<Diagnostic>& warnings() const { return warnings_; }

private:
    // Each of these reads one piece of text and answers its type, or nothing if the parser is not to see it.
    using Scanned = std::optional<TokenType>;
    Scanned scan();
    Scanned scanBlanks();
    Scanned scanLineComment();
    Scanned scanEnclosed(std::size_t opening, std::u16string_view closing, std::string_view what, Scanned type);
    Scanned scanNumber();
    Scanned scanDigits(bool (*isDigit)(char16_t), TokenType type);
    Scanned scanWord();
    Scanned scanOperator();
    Scanned dropCharacter();

    bool atEnd() const { return offset_ >= source_.size(); }
    char16_t peek(std::size_t ahead = 0) const;
    void advance(std::size_t count = 1);
    void skipWhile(bool (*accepts)(char16_t));
    void skipExponent();

    std::u16string_view source_;
    Dialect dialect_;
    std::size_t offset_ = 0;
    SourcePosition position_{1, 0};
    std::vector<Diagnostic> warnings_;
};

}  // namespace script
