// What the lexer and the parser have to say about a text.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "script/lang/token.h"

namespace script {

/// A syntax error or a warning. The message already names the position.
struct Diagnostic {
    std::string message;
    SourcePosition position;
};

/// Ends a parse that cannot recover: a literal too long for its number, or size or nesting beyond all reason.
class ParseAborted : public std::runtime_error {
public:
    explicit ParseAborted(const Diagnostic& cause)
        : std::runtime_error(cause.message), position(cause.position) {}

    SourcePosition position;
};

}  // namespace script
